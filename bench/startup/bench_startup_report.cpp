// Start to first window of each program against the minimal dialog program: whole processes in
// alternating pairs (program, minimal, program, minimal, ...), offscreen, in a kit folder, each
// pair's time and peak memory as a ratio; the report gives the medians, and the middle half of
// the time ratios (first to third quartile) to show how far one run's median may move. The
// programs run in a copy of the kit whose PC check is off, so that the wizard's first window is
// its welcome page. Usage:
//   bench_startup_report [PAIRS [KIT_FOLDER]]     (30 pairs, the demo kit by default)

#include "bench/startup/shownexitcode.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kGoal = 1.3;
constexpr auto kRunBound = std::chrono::seconds(30);

struct Run {
    double seconds = 0;
    long peakKiB = 0;
};

struct Program {
    std::string title;
    std::string binary;
    std::vector<std::string> arguments;
};

// Kills the process if it has not ended within the bound (a window that never paints).
class Watchdog {
public:
    explicit Watchdog(pid_t pid)
        : m_thread([this, pid] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, kRunBound, [this] { return m_done; }))
                kill(pid, SIGKILL);
        }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};

// One whole process from its start to its end; nothing when it did not paint its window.
std::optional<Run> runOnce(const Program& program, const std::vector<std::string>& environment) {
    std::vector<char*> argv;
    std::string path = program.binary;
    argv.push_back(path.data());
    std::vector<std::string> arguments = program.arguments;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = environment;
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    {
        const Watchdog watchdog(pid);
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kShownExitCode)
        return std::nullopt;
    return Run{std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The value a quarter of the way in (`quarter` 1) or three quarters (3), nearest rank.
double quartile(std::vector<double> values, int quarter) {
    std::sort(values.begin(), values.end());
    const size_t rank = (values.size() * static_cast<size_t>(quarter) + 3) / 4;
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// The caller's environment, offscreen, with a settings folder of the run's own that marks the
// kit's product installed there.
std::vector<std::string> benchEnvironment(const fs::path& config) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_QPA_PLATFORM=", 0) != 0 && text.rfind("XDG_CONFIG_HOME=", 0) != 0)
            environment.push_back(text);
    }
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("XDG_CONFIG_HOME=" + config.string());
    return environment;
}

bool writeInstalledKey(const fs::path& config, const fs::path& kit) {
    std::ifstream regKey(kit / "reg.key");
    std::string name;
    if (!std::getline(regKey, name) || name.empty())
        return false;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    fs::create_directories(config / "Quorra");
    std::ofstream key(config / "Quorra" / (name + ".key"));
    key << "{\n    \"Installed\": \"True\",\n    \"InstallLocation\": \"" << kit.string()
        << "\"\n}\n";
    return static_cast<bool>(key);
}

// The kit's copy in `folder`, its PC check off.
bool copyKit(const fs::path& kit, const fs::path& folder) {
    std::error_code error;
    fs::copy(kit, folder, fs::copy_options::recursive, error);
    if (error)
        return false;
    std::ifstream in(folder / "setup.ini");
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    const std::regex check(R"((\[Minimum_PC_Requirements\][^\[]*?)Enabled=True)");
    std::ofstream(folder / "setup.ini") << std::regex_replace(text.str(), check, "$1Enabled=False");
    return true;
}

struct Pairs {
    std::vector<double> seconds, baseSeconds, timeRatios;
    std::vector<double> peaks, basePeaks, peakRatios;
};

bool measure(const Program& program, const Program& base, int pairs,
             const std::vector<std::string>& environment, Pairs& out) {
    if (!runOnce(program, environment) || !runOnce(base, environment))
        return false; // the warm-up
    for (int i = 0; i < pairs; ++i) {
        const std::optional<Run> a = runOnce(program, environment);
        const std::optional<Run> b = runOnce(base, environment);
        if (!a || !b)
            return false;
        out.seconds.push_back(a->seconds);
        out.baseSeconds.push_back(b->seconds);
        out.timeRatios.push_back(a->seconds / b->seconds);
        out.peaks.push_back(static_cast<double>(a->peakKiB));
        out.basePeaks.push_back(static_cast<double>(b->peakKiB));
        out.peakRatios.push_back(static_cast<double>(a->peakKiB) / static_cast<double>(b->peakKiB));
    }
    return true;
}

const char* verdict(double ratio) {
    return ratio <= kGoal ? "within" : "OVER";
}

} // namespace

int main(int argc, char* argv[]) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 30;
    const fs::path kit = fs::canonical(argc > 2 ? argv[2] : ROUTEWISE_SOURCE_DIR "/kit/demo");
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    char configTemplate[] = "/tmp/bench-startup.XXXXXX";
    if (pairs < 1 || mkdtemp(configTemplate) == nullptr)
        return 2;
    const fs::path scratch = configTemplate;
    const fs::path config = scratch / "config";
    const fs::path copy = scratch / "kit";
    if (!copyKit(kit, copy) || !writeInstalledKey(config, copy)) {
        std::fprintf(stderr, "%s cannot be copied, or its reg.key names no settings key\n",
                     kit.c_str());
        fs::remove_all(scratch);
        return 2;
    }
    fs::current_path(copy);
    const std::vector<std::string> environment = benchEnvironment(config);
    const Program base{"minimal dialog", (bin / "bench_minimal_dialog").string(), {}};
    const std::vector<Program> programs = {
        {"routewise /UTIL, logon dialog", (bin / "bench_startup_logon").string(), {"/UTIL"}},
        {"discstart, menu window", (bin / "bench_startup_discstart").string(), {}},
        {"routewise /WIZZARD, welcome page", (bin / "bench_startup_wizard").string(), {"/WIZZARD"}},
    };

    std::printf("Start to first window against the minimal dialog program: medians of %d "
                "alternating pairs, offscreen, in a copy of %s (PC check off), on %u cores. Goal: "
                "ratios at most %.1f.\n\n",
                pairs, kit.c_str(), std::thread::hardware_concurrency(), kGoal);
    std::printf("%-34s %9s %9s %7s %11s  %9s %9s %7s\n", "program", "time ms", "minimal", "ratio",
                "(q1-q3)", "peak MiB", "minimal", "ratio");
    int status = 0;
    for (const Program& program : programs) {
        Pairs out;
        if (!measure(program, base, pairs, environment, out)) {
            std::printf("%-34s did not show its window\n", program.title.c_str());
            status = 1;
            continue;
        }
        const double timeRatio = median(out.timeRatios);
        const double peakRatio = median(out.peakRatios);
        std::printf("%-34s %9.1f %9.1f %7.2f %5.2f-%4.2f  %9.1f %9.1f %7.2f   time %s, memory %s\n",
                    program.title.c_str(), median(out.seconds) * 1000,
                    median(out.baseSeconds) * 1000, timeRatio, quartile(out.timeRatios, 1),
                    quartile(out.timeRatios, 3), median(out.peaks) / 1024,
                    median(out.basePeaks) / 1024, peakRatio, verdict(timeRatio),
                    verdict(peakRatio));
    }
    fs::remove_all(scratch);
    return status;
}
