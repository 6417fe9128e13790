// Whole-process start-up of bitquill-cli, as build scripts run it (the CPU
// time of the processes, as the kernel accounts it), against
// plain programs that do the same file work: a C++ read-and-write for new,
// info and export, and a plain FreeType converter in C for capture + export.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "benchfont.h"

extern char** environ;

namespace bitquill::bench {
namespace {

namespace fs = std::filesystem;

const std::string kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

std::string Scratch(const std::string& name) {
  static const fs::path dir = [] {
    const fs::path made = fs::temp_directory_path() / "bitquill-process-bench";
    fs::create_directories(made);
    return made;
  }();
  return (dir / name).string();
}

// CPU seconds (user + system) the ended children of this process have used.
double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs a program to its end, its output to /dev/null.
void Run(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& word : words) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}

void Prepare() {
  static const bool done = [] {
    Run({BITQUILL_CLI_PATH, "new", "-o", Scratch("small.bqd")});
    return true;
  }();
  (void)done;
}

// The tool and its baseline run in turn in each iteration, so the machine's
// drift during a run weighs on both alike. The time is the tool's; the
// counters give both medians and their ratio.
void RunInTurn(benchmark::State& state, const std::vector<std::vector<std::string>>& tool,
               const std::vector<std::string>& baseline) {
  std::vector<double> toolTimes;
  std::vector<double> baselineTimes;
  for (auto _ : state) {
    double before = ChildrenCpuSeconds();
    for (const auto& words : tool) {
      Run(words);
    }
    toolTimes.push_back(ChildrenCpuSeconds() - before);
    before = ChildrenCpuSeconds();
    Run(baseline);
    baselineTimes.push_back(ChildrenCpuSeconds() - before);
    state.SetIterationTime(toolTimes.back());
  }
  const auto median = [](std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
  };
  const double toolMedian = median(toolTimes);
  const double baselineMedian = median(baselineTimes);
  state.counters["tool_ms"] = toolMedian * 1e3;
  state.counters["baseline_ms"] = baselineMedian * 1e3;
  state.counters["ratio"] = toolMedian / baselineMedian;
}

// Baseline for new, info and export: read the 8 x 16 document, write a file.
std::vector<std::string> PlainCopy() {
  return {BITQUILL_PLAINCOPY_PATH, Scratch("small.bqd"), Scratch("copy.bqd")};
}

void BM_Cli_New(benchmark::State& state) {
  Prepare();
  RunInTurn(state, {{BITQUILL_CLI_PATH, "new", "-o", Scratch("new.bqd")}}, PlainCopy());
}

void BM_Cli_Info(benchmark::State& state) {
  Prepare();
  RunInTurn(state, {{BITQUILL_CLI_PATH, "info", Scratch("small.bqd")}}, PlainCopy());
}

void BM_Cli_ExportC(benchmark::State& state) {
  Prepare();
  RunInTurn(state,
            {{BITQUILL_CLI_PATH, "export", Scratch("small.bqd"), "--format", "c-text", "-o",
              Scratch("small.h")}},
            PlainCopy());
}

// Two processes, as a build script runs them, against the one-process C converter.
void BM_Cli_CaptureFileThenExportC(benchmark::State& state) {
  RunInTurn(state,
            {{BITQUILL_CLI_PATH, "capture", "--font-file", kFontFile, "--height", "16", "-o",
              Scratch("captured.bqd")},
             {BITQUILL_CLI_PATH, "export", Scratch("captured.bqd"), "--format", "c-text", "-o",
              Scratch("captured.h")}},
            {BITQUILL_PLAINCONVERT_PATH, kFontFile, "16"});
}

// One step from a face to firmware: capture straight to a GFX header against
// a fontconvert-like C converter (the printable ASCII glyphs, mono), at 16
// and 64 pixels. Both print the header, as `fontconvert ... > font.h` does;
// `-o FILE` adds the safe save's sync and rename (0.2 ms).
void BM_Cli_CaptureToGfx(benchmark::State& state) {
  const std::string height = std::to_string(state.range(0));
  RunInTurn(state,
            {{BITQUILL_CLI_PATH, "capture", "--font-file", kFontFile, "--height", height, "--range",
              "32-126", "--variable", "--format", "gfx", "-o", "-"}},
            {BITQUILL_PLAINGFXCONVERT_PATH, kFontFile, height});
}

// The same to an LVGL font at 4 bits per pixel against lv_font_conv.
void BM_Cli_CaptureToLvgl(benchmark::State& state) {
  if (std::string(BITQUILL_LV_FONT_CONV_PATH).empty()) {
    state.SkipWithError("lv_font_conv is not installed");
    return;
  }
  const std::string height = std::to_string(state.range(0));
  RunInTurn(state,
            {{BITQUILL_CLI_PATH, "capture", "--font-file", kFontFile, "--height", height, "--range",
              "32-126", "--variable", "--quality", "Antialiased", "--format", "lvgl", "--bpp", "4",
              "-o", Scratch("direct.c")}},
            {BITQUILL_LV_FONT_CONV_PATH, "--font", kFontFile, "--size", height, "-r", "0x20-0x7E",
             "--bpp", "4", "--format", "lvgl", "--no-compress", "-o", Scratch("lvconv.c")});
}

// What one run of a program cost: its CPU time and its peak resident memory.
struct Usage {
  double cpuSeconds = 0;
  double peakMegabytes = 0;
};

Usage RunMeasured(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const std::string& word : words) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The program reports its own peak ("peak_kb N"): the rusage of a spawned
  // child counts the parent's resident memory at the spawn as the child's.
  const std::string report = Scratch("peak");
  posix_spawn_file_actions_addopen(&actions, 1, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  Usage usage;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage child{};
    wait4(pid, &status, 0, &child);
    usage.cpuSeconds = static_cast<double>(child.ru_utime.tv_sec + child.ru_stime.tv_sec) +
                       static_cast<double>(child.ru_utime.tv_usec + child.ru_stime.tv_usec) / 1e6;
    std::ifstream output(report);
    for (std::string word; output >> word;) {
      double kilobytes = 0;
      if (word == "peak_kb" && output >> kilobytes) {
        usage.peakMegabytes = kilobytes / 1024;
      }
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return usage;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The editor from start to the first paint of its window, offscreen, against
// a minimal Qt main window run in turn: CPU time and peak memory of each.
void FirstPaintInTurn(benchmark::State& state, const std::vector<std::string>& editor) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A settings folder of its own: no recovery copies, no remembered look.
  setenv("XDG_CONFIG_HOME", Scratch("config").c_str(), 1);
  setenv("XDG_DATA_HOME", Scratch("data").c_str(), 1);
  std::vector<double> editorCpu, baselineCpu, editorMb, baselineMb;
  for (auto _ : state) {
    const Usage tool = RunMeasured(editor);
    const Usage baseline = RunMeasured({BITQUILL_MINIMALWINDOW_PATH});
    editorCpu.push_back(tool.cpuSeconds);
    baselineCpu.push_back(baseline.cpuSeconds);
    editorMb.push_back(tool.peakMegabytes);
    baselineMb.push_back(baseline.peakMegabytes);
    state.SetIterationTime(tool.cpuSeconds);
  }
  state.counters["tool_ms"] = Median(editorCpu) * 1e3;
  state.counters["baseline_ms"] = Median(baselineCpu) * 1e3;
  state.counters["ratio"] = Median(editorCpu) / Median(baselineCpu);
  state.counters["tool_MB"] = Median(editorMb);
  state.counters["baseline_MB"] = Median(baselineMb);
}

void BM_Gui_FirstPaint(benchmark::State& state) {
  FirstPaintInTurn(state, {BITQUILL_FIRSTPAINT_PATH});
}

void BM_Gui_FirstPaintWith128Font(benchmark::State& state) {
  static const bool made = [] {
    Run({BITQUILL_CLI_PATH, "new", "--size", "128x128", "-o", Scratch("big.bqd")});
    Run({BITQUILL_CLI_PATH, "capture", "--into", Scratch("big.bqd"), "--font-file", kFontFile,
         "--height", "100", "--keep-size", "-o", Scratch("big.bqd")});
    return true;
  }();
  (void)made;
  FirstPaintInTurn(state, {BITQUILL_FIRSTPAINT_PATH, Scratch("big.bqd")});
}

// A document of unifont's glyphs (57,087 of 16 x 16 on 223 pages; the
// synthetic 65,536 where xfonts-unifont is not installed) opened to its
// first paint; the memory bound: the minimal window's plus three times the
// glyphs' pixels.
void BM_Gui_FirstPaintWithUnifont(benchmark::State& state) {
  static const double glyphMegabytes = [] {
    const std::string installed = "/usr/share/fonts/X11/misc/unifont.pcf.gz";
    if (std::filesystem::exists(installed)) {
      Run({BITQUILL_CLI_PATH, "import", "pcf", installed, "-o", Scratch("unifont.bqd")});
      return 57087.0 * 16 * 16 * 4 / (1 << 20);
    }
    std::ofstream(Scratch("unifont.bdf")) << UnifontSizedBdf();
    Run({BITQUILL_CLI_PATH, "import", "bdf", Scratch("unifont.bdf"), "-o", Scratch("unifont.bqd")});
    return 65536.0 * 16 * 16 * 4 / (1 << 20);
  }();
  FirstPaintInTurn(state, {BITQUILL_FIRSTPAINT_PATH, Scratch("unifont.bqd")});
  state.counters["glyph_MB"] = glyphMegabytes;
  state.counters["bound_MB"] = state.counters["baseline_MB"] + 3 * glyphMegabytes;
}

BENCHMARK(BM_Gui_FirstPaint)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gui_FirstPaintWithUnifont)
    ->UseManualTime()
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gui_FirstPaintWith128Font)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cli_New)->UseManualTime()->Iterations(101)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cli_Info)->UseManualTime()->Iterations(101)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cli_ExportC)->UseManualTime()->Iterations(101)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cli_CaptureFileThenExportC)
    ->UseManualTime()
    ->Iterations(101)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cli_CaptureToGfx)
    ->Arg(16)
    ->Arg(64)
    ->UseManualTime()
    ->Iterations(51)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cli_CaptureToLvgl)
    ->Arg(16)
    ->UseManualTime()
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bitquill::bench
