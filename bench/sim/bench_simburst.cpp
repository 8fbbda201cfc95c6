// Many sessions connecting to rv650sim at once: every socket's connect and logon started in one
// burst, then each session keeps one "system info" under way for a while. Prints the connect and
// logon times (median, 99th centile, slowest), the replies a second with the simulator's CPU
// share, and its resident memory per session. The simulator runs as a child process, so that
// its CPU and memory are its own.
//
//     bench_simburst [SESSIONS [SECONDS]]     (1000 sessions, 5 seconds by default)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Drives a child rv650sim from single-threaded epoll loops and reports latency, throughput, CPU
// and memory. After main starts the child and notes its idle memory, openAll fires the connects,
// logOnAll follows the sessions until all have seen a prompt, and exchange answers each further
// prompt with a new command. The Session vector carries the state through these stages, and epoll
// events hold an index into it. The order matters: exchange relies on the read-only registrations
// and logged-on sockets that logOnAll leaves behind.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// These 8 bytes mark the end of a logon or a reply; readPrompts counts them and looks at nothing
// else in the stream.
constexpr std::string_view kPrompt = "admin>\r\n";
// User name and password leave in one send, without waiting for an answer to the first.
constexpr std::string_view kLogon = "admin\r\nkelpy\r\n";
constexpr std::string_view kCommand = "system info\r\n";

struct Simulator {
    pid_t pid = 0;
    int port = 0;
};

// Starts rv650sim beside this program on a free loopback port; its first line names the port.
bool startSimulator(Simulator& sim) {
    const std::string program =
        (std::filesystem::canonical("/proc/self/exe").parent_path() / "rv650sim").string();
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Port 0 lets the kernel pick a free port, so the real number has to be read back from the
    // child.
    std::string listen = "--listen", address = "127.0.0.1:0";
    char* argv[] = {const_cast<char*>(program.c_str()), listen.data(), address.data(), nullptr};
    const int spawned = posix_spawn(&sim.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its own write end, or the read loop below would wait forever on a child
    // that ended without printing a line.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    const size_t colon = line.rfind(':');
    sim.port = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
    return sim.port > 0;
}

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The 6 skips "VmRSS:"; atol passes over the blanks and stops at the unit, so "VmRSS:
        // 5120 kB" gives 5120.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

// User and system time of the process, in clock ticks.
long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The second field, the command name in parentheses, may itself hold spaces or parentheses, so
    // splitting starts after the last ")". The first field read is then number 3, which is why the
    // count below starts there.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::atol(field.c_str());
        if (i == 15) {
            stime = std::atol(field.c_str());
            break;
        }
    }
    return utime + stime;
}

struct Session {
    int fd = -1;
    // Set just before connect; both times below count from here, so the logon time includes the
    // connect.
    Clock::time_point started;
    // Negative means not reached yet: logOnAll uses the sign to tell a connecting session from a
    // connected one.
    double connectMs = -1;
    double logonMs = -1;
    std::string tail; // the last bytes read, for a prompt split between two reads
    long prompts = 0;
};

// Makes a single send and is true only when that took the whole text. MSG_NOSIGNAL turns a write
// to a closed connection into an error instead of a SIGPIPE that would end the benchmark.
bool sendAll(int fd, std::string_view text) {
    return send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Counts the prompts in what arrived; false when the session ended.
bool readPrompts(Session& session) {
    char buffer[16384];
    const ssize_t got = recv(session.fd, buffer, sizeof buffer, 0);
    // The sockets are non-blocking, so having nothing to read is no failure and leaves the count
    // as it was.
    if (got < 0 && errno == EAGAIN)
        return true;
    if (got <= 0) {
        // An orderly close sets no errno, so one is supplied for the message logOnAll builds from
        // it.
        if (got == 0)
            errno = ECONNRESET;
        return false;
    }
    std::string text = session.tail + std::string(buffer, static_cast<size_t>(got));
    for (size_t at = text.find(kPrompt); at != std::string::npos;
         at = text.find(kPrompt, at + kPrompt.size()))
        ++session.prompts;
    // At most 7 bytes are kept, one fewer than a prompt, so a counted prompt cannot be counted
    // again. If "admin>" arrives first and "\r\n" next, the joined text holds the whole prompt and
    // it counts once.
    const size_t keep = std::min(text.size(), kPrompt.size() - 1);
    session.tail = text.substr(text.size() - keep);
    return true;
}

void onConnected(Session& session, int poller, size_t index) {
    session.connectMs = msSince(session.started);
    epoll_event event{};
    // Write interest is dropped here: a connected socket is nearly always writable, and epoll
    // would keep waking the loop for it.
    event.events = EPOLLIN;
    event.data.u64 = index;
    epoll_ctl(poller, EPOLL_CTL_MOD, session.fd, &event);
    sendAll(session.fd, kLogon);
}

// Every socket is made first, so that the connects leave in one tight burst.
bool openAll(std::vector<Session>& sessions, int port, int poller) {
    for (size_t i = 0; i < sessions.size(); ++i) {
        Session& session = sessions[i];
        session.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (session.fd < 0)
            return false;
        epoll_event event{};
        // A non-blocking connect reports its end, good or bad, as writability.
        event.events = EPOLLIN | EPOLLOUT;
        event.data.u64 = i;
        epoll_ctl(poller, EPOLL_CTL_ADD, session.fd, &event);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (Session& session : sessions) {
        session.started = Clock::now();
        // EINPROGRESS is the normal result of a non-blocking connect; its outcome is collected
        // later in logOnAll.
        if (connect(session.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
            errno != EINPROGRESS)
            return false;
    }
    return true;
}

// Runs until every session has logged on, or `bound` has passed; what went wrong, or nothing.
std::string logOnAll(std::vector<Session>& sessions, int poller, std::chrono::seconds bound) {
    size_t loggedOn = 0;
    const Clock::time_point end = Clock::now() + bound;
    std::vector<epoll_event> events(256);
    while (loggedOn < sessions.size() && Clock::now() < end) {
        // The 100 ms limit lets the loop check its deadline even when no socket stirs.
        const int ready = epoll_wait(poller, events.data(), static_cast<int>(events.size()), 100);
        for (int e = 0; e < ready; ++e) {
            const size_t i = events[static_cast<size_t>(e)].data.u64;
            Session& session = sessions[i];
            if (session.connectMs < 0) {
                int error = 0;
                socklen_t size = sizeof error;
                // Being ready does not mean being connected: SO_ERROR holds the result of the
                // connect, 0 for success.
                getsockopt(session.fd, SOL_SOCKET, SO_ERROR, &error, &size);
                if (error != 0)
                    return "a connect failed: " + std::string(std::strerror(error));
                onConnected(session, poller, i);
                continue;
            }
            if (!readPrompts(session))
                return "a session ended before its logon: " + std::string(std::strerror(errno));
            // The sign test counts a session once, even if more prompts arrive while others are
            // still logging on.
            if (session.logonMs < 0 && session.prompts > 0) {
                session.logonMs = msSince(session.started);
                ++loggedOn;
            }
        }
    }
    if (loggedOn < sessions.size())
        return std::to_string(sessions.size() - loggedOn) + " sessions not logged on in time";
    return {};
}

// Each session keeps one command under way for `seconds`; the replies that came back.
long exchange(std::vector<Session>& sessions, int poller, double seconds) {
    for (Session& session : sessions) {
        // Drops the prompts of the logon, so that only replies to commands count from here.
        session.prompts = 0;
        sendAll(session.fd, kCommand);
    }
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    std::vector<epoll_event> events(256);
    long replies = 0;
    while (Clock::now() < end) {
        const int ready = epoll_wait(poller, events.data(), static_cast<int>(events.size()), 50);
        for (int e = 0; e < ready; ++e) {
            Session& session = sessions[events[static_cast<size_t>(e)].data.u64];
            const long before = session.prompts;
            // One lost session ends the whole exchange with -1, which main turns into exit status
            // 1.
            if (!readPrompts(session))
                return -1;
            // Each prompt is one finished reply and releases one new command, which keeps a single
            // command under way per session. Replies still on their way at the deadline are not
            // counted.
            for (long p = before; p < session.prompts; ++p, ++replies)
                sendAll(session.fd, kCommand);
        }
    }
    return replies;
}

struct Spread {
    double median = 0, p99 = 0, slowest = 0;
};

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Takes the value at share times size, rounded down and capped at the last index: of 1000
    // sorted values, 0.99 picks index 990. The list must not be empty, which main ensures by
    // refusing a count below 1.
    const auto at = [&](double share) {
        return values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
    };
    return {at(0.5), at(0.99), values.back()};
}

void printSpread(const char* what, const std::vector<Session>& sessions, double Session::*field) {
    std::vector<double> values;
    for (const Session& session : sessions)
        values.push_back(session.*field);
    const Spread spread = spreadOf(values);
    std::printf("%-22s median %8.2f ms   99%% %8.2f ms   slowest %8.2f ms\n", what, spread.median,
                spread.p99, spread.slowest);
}

} // namespace

int main(int argc, char* argv[]) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 5.0;
    Simulator sim;
    // The arguments are tested first, so a bad count or duration starts no child.
    if (count < 1 || seconds <= 0 || !startSimulator(sim)) {
        std::fprintf(stderr, "bench_simburst: cannot start rv650sim beside this program\n");
        return 2;
    }
    // Read before any socket exists; the growth from here to the reading after the logons, divided
    // by the session count, is the memory per session.
    const long idleKiB = residentKiB(sim.pid);
    std::vector<Session> sessions(static_cast<size_t>(count));
    const int poller = epoll_create1(0);
    int status = 0;
    const std::string failed = openAll(sessions, sim.port, poller)
                                   ? logOnAll(sessions, poller, std::chrono::seconds(60))
                                   : std::string("cannot open the sockets");
    if (!failed.empty()) {
        std::fprintf(stderr, "bench_simburst: %s\n", failed.c_str());
        status = 1;
    } else {
        const long sessionsKiB = residentKiB(sim.pid);
        std::printf("%d sessions connecting at once to rv650sim (one thread), then %.1f s of "
                    "\"system info\", one under way per session\n\n",
                    count, seconds);
        printSpread("connect", sessions, &Session::connectMs);
        printSpread("connect and logon", sessions, &Session::logonMs);
        const long ticksBefore = cpuTicks(sim.pid);
        const Clock::time_point start = Clock::now();
        const long replies = exchange(sessions, poller, seconds);
        // The measured time is used instead of the requested one, since the last wait can run up
        // to 50 ms or so past the deadline.
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        // Ticks divided by ticks per second give CPU seconds: at 100 a second, 450 ticks are 4.5
        // s, or 90 % of one core over 5 s.
        const double cpu =
            static_cast<double>(cpuTicks(sim.pid) - ticksBefore) / sysconf(_SC_CLK_TCK);
        std::printf("replies                %8.0f a second, the simulator at %.0f %% of one core\n",
                    static_cast<double>(replies) / wall, 100.0 * cpu / wall);
        std::printf("memory                 %8.1f KiB a session (%ld KiB idle, %ld KiB with "
                    "every session logged on)\n",
                    static_cast<double>(sessionsKiB - idleKiB) / count, idleKiB, sessionsKiB);
        if (replies < 0)
            status = 1;
    }
    for (const Session& session : sessions) {
        // After a failed openAll, the sessions it did not reach still hold -1.
        if (session.fd >= 0)
            close(session.fd);
    }
    close(poller);
    kill(sim.pid, SIGTERM);
    // Collects the ended child, so that it does not stay behind as a zombie while this process
    // lives.
    waitpid(sim.pid, nullptr, 0);
    return status;
}
