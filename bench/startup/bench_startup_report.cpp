// Start to first window of each program against the minimal dialog program, offscreen, in a kit
// folder. The steady figure is the count of instructions to the first paint, under callgrind (a
// few runs of each, paired; their lowest and highest ratio show how little it moves). Beside it
// the time and peak memory of whole processes in alternating pairs (program, minimal, program,
// minimal, ...), each pair as a ratio: the medians, and the middle half of the ratios (first to
// third quartile) to show how far one run's median may move. The programs run in a copy of the
// kit whose PC check is off, so that the wizard's first window is its welcome page, with a cache
// folder of their own: every figure is of a start that finds the first window's pictures kept
// decoded by the start before (the first start after a kit changes decodes them once). Usage:
//   bench_startup_report [PAIRS [KIT_FOLDER [COUNTED_RUNS]]]
// (30 pairs, the demo kit, 3 counted runs by default; 0 counted runs leaves the counts out).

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
// A program under callgrind runs some fifty times slower.
constexpr auto kCountedRunBound = std::chrono::seconds(300);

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
    Watchdog(pid_t pid, std::chrono::seconds bound)
        : m_thread([this, pid, bound] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, bound, [this] { return m_done; }))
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

// One whole process from its start to its end, its output to `log`; nothing when it did not
// paint its window.
std::optional<Run> runCommand(std::vector<std::string> command,
                              const std::vector<std::string>& environment, const std::string& log,
                              std::chrono::seconds bound) {
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = environment;
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    {
        const Watchdog watchdog(pid, bound);
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kShownExitCode)
        return std::nullopt;
    return Run{std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

std::vector<std::string> commandOf(const Program& program) {
    std::vector<std::string> command{program.binary};
    command.insert(command.end(), program.arguments.begin(), program.arguments.end());
    return command;
}

std::optional<Run> runOnce(const Program& program, const std::vector<std::string>& environment) {
    return runCommand(commandOf(program), environment, "/dev/null", kRunBound);
}

// The instructions the program runs to its first paint, counted by callgrind; 0 when that
// failed (no valgrind, or the program did not paint).
double countInstructions(const Program& program, const std::vector<std::string>& environment,
                         const fs::path& scratch) {
    std::vector<std::string> command{"valgrind", "--tool=callgrind",
                                     "--callgrind-out-file=/dev/null"};
    const std::vector<std::string> measured = commandOf(program);
    command.insert(command.end(), measured.begin(), measured.end());
    const std::string log = (scratch / "callgrind.log").string();
    if (!runCommand(command, environment, log, kCountedRunBound))
        return 0;
    std::ifstream in(log);
    std::string line;
    const std::regex collected(R"(Collected : (\d+))");
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, collected))
            return std::stod(match[1]);
    }
    return 0;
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
// kit's product installed there, and a cache folder of its own.
std::vector<std::string> benchEnvironment(const fs::path& config, const fs::path& cache) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_QPA_PLATFORM=", 0) != 0 && text.rfind("XDG_CONFIG_HOME=", 0) != 0 &&
            text.rfind("XDG_CACHE_HOME=", 0) != 0)
            environment.push_back(text);
    }
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("XDG_CONFIG_HOME=" + config.string());
    environment.push_back("XDG_CACHE_HOME=" + cache.string());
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

// Each counted run of a program beside the minimal program's run of the same number.
struct Counts {
    std::vector<double> instructions, ratios;
};

Counts countRuns(const Program& program, const std::vector<double>& base,
                 const std::vector<std::string>& environment, const fs::path& scratch) {
    Counts counts;
    if (!base.empty() && !runOnce(program, environment))
        return {}; // the warm-up, which fills the picture cache
    for (const double baseInstructions : base) {
        const double instructions = countInstructions(program, environment, scratch);
        if (instructions <= 0)
            return {};
        counts.instructions.push_back(instructions);
        counts.ratios.push_back(instructions / baseInstructions);
    }
    return counts;
}

const char* verdict(double ratio) {
    return ratio <= kGoal ? "within" : "OVER";
}

void printHeader() {
    std::printf("%-34s %8s %8s %6s %11s  %8s %8s %6s %11s  %8s %8s %6s %11s\n", "program",
                "instr M", "minimal", "ratio", "(min-max)", "time ms", "minimal", "ratio",
                "(q1-q3)", "peak MiB", "minimal", "ratio", "(q1-q3)");
}

void printRow(const Program& program, const Counts& counts, const std::vector<double>& base,
              const Pairs& out) {
    std::printf("%-34s ", program.title.c_str());
    std::string verdicts;
    if (counts.ratios.empty()) {
        std::printf("%8s %8s %6s %11s  ", "-", "-", "-", "-");
    } else {
        const double ratio = median(counts.ratios);
        const auto [low, high] = std::minmax_element(counts.ratios.begin(), counts.ratios.end());
        std::printf("%8.1f %8.1f %6.2f %4.2f-%4.2f  ", median(counts.instructions) / 1e6,
                    median(base) / 1e6, ratio, *low, *high);
        verdicts = std::string("instructions ") + verdict(ratio) + ", ";
    }
    const double timeRatio = median(out.timeRatios);
    const double peakRatio = median(out.peakRatios);
    std::printf("%8.1f %8.1f %6.2f %4.2f-%4.2f  %8.1f %8.1f %6.2f %4.2f-%4.2f   %stime %s, memory "
                "%s\n",
                median(out.seconds) * 1000, median(out.baseSeconds) * 1000, timeRatio,
                quartile(out.timeRatios, 1), quartile(out.timeRatios, 3), median(out.peaks) / 1024,
                median(out.basePeaks) / 1024, peakRatio, quartile(out.peakRatios, 1),
                quartile(out.peakRatios, 3), verdicts.c_str(), verdict(timeRatio),
                verdict(peakRatio));
    std::fflush(stdout);
}

// The minimal program's counted runs; empty when callgrind cannot count them.
std::vector<double> countBase(const Program& base, int runs,
                              const std::vector<std::string>& environment,
                              const fs::path& scratch) {
    std::vector<double> counts;
    for (int i = 0; i < runs; ++i) {
        const double instructions = countInstructions(base, environment, scratch);
        if (instructions <= 0)
            return {};
        counts.push_back(instructions);
    }
    return counts;
}

} // namespace

int main(int argc, char* argv[]) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 30;
    const fs::path kit = fs::canonical(argc > 2 ? argv[2] : ROUTEWISE_SOURCE_DIR "/kit/demo");
    const int countedRuns = argc > 3 ? std::atoi(argv[3]) : 3;
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    char configTemplate[] = "/tmp/bench-startup.XXXXXX";
    if (pairs < 1 || countedRuns < 0 || mkdtemp(configTemplate) == nullptr)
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
    // The picture cache keeps no picture of a file changed in the last two seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const std::vector<std::string> environment = benchEnvironment(config, scratch / "cache");
    const Program base{"minimal dialog", (bin / "bench_minimal_dialog").string(), {}};
    const std::vector<Program> programs = {
        {"routewise /UTIL, logon dialog", (bin / "bench_startup_logon").string(), {"/UTIL"}},
        {"discstart, menu window", (bin / "bench_startup_discstart").string(), {}},
        {"routewise /WIZZARD, welcome page", (bin / "bench_startup_wizard").string(), {"/WIZZARD"}},
        {"linkwell, logon dialog", (bin / "bench_startup_linkwell").string(), {}},
    };

    std::printf("Start to first window against the minimal dialog program, offscreen, in a copy of "
                "%s (PC check off), on %u cores. Instructions: medians of %d callgrind runs. Time "
                "and peak memory: medians of %d alternating pairs. Goal: ratios at most %.1f.\n\n",
                kit.c_str(), std::thread::hardware_concurrency(), countedRuns, pairs, kGoal);
    const std::vector<double> baseCounts = countBase(base, countedRuns, environment, scratch);
    if (countedRuns > 0 && baseCounts.empty())
        std::printf("(callgrind could not count the minimal program: is valgrind installed?)\n");
    printHeader();
    int status = 0;
    for (const Program& program : programs) {
        Pairs out;
        const Counts counts = countRuns(program, baseCounts, environment, scratch);
        if ((!baseCounts.empty() && counts.ratios.empty()) ||
            !measure(program, base, pairs, environment, out)) {
            std::printf("%-34s did not show its window\n", program.title.c_str());
            status = 1;
            continue;
        }
        printRow(program, counts, baseCounts, out);
    }
    fs::remove_all(scratch);
    return status;
}
