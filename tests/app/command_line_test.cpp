// The game's command line and scripts, run as a player runs them: every bad number, file or line
// stops the run with exit code 2 and a message that says what is wrong.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A code of -1 means no normal exit was seen; a real exit status runs from 0 to 255.
struct RunResult {
  int code = -1;
  std::string output;
};

// Quotes one word for the shell. Nothing can be escaped inside single quotes, so a quote closes
// the string, adds an escaped one and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

RunResult run(const std::vector<std::string>& args) {
  std::string command = quoted(AQ_GAME_BINARY);
  for (const std::string& a : args) command += " " + quoted(a);
  // Errors join the normal output, so a message is found on either stream.
  command += " 2>&1";
  RunResult r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buf[512];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.output.append(buf, n);
  // The output is read to its end first: closing earlier could cut the game off in the middle of
  // its writing. A run killed by a signal gives -1 or a shell status above 128, so a crash cannot
  // pass for the expected 2.
  const int status = pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Each test works in a temporary folder of its own, which holds its scripts, dump and saves and is
// removed when the test ends.
class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "aq-cli-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string script(const std::string& text) {
    const fs::path p = dir_ / ("script" + std::to_string(++scripts_) + ".txt");
    // Binary mode keeps \r\n as given, and the temporary stream closes the file at the end of this
    // statement, before the game opens it.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  std::vector<std::string> headless(std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--data-dir", (dir_ / "data").string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  fs::path dir_;
  int scripts_ = 0;
};

bool has_raw_control(const std::string& s) {
  // As a signed char, a UTF-8 byte from 0x80 up would be negative and count as a control
  // character.
  for (unsigned char c : s)
    if (c < 0x20 && c != '\n') return true;
  return false;
}

TEST_F(CommandLine, EveryBadOptionOrScriptLineStopsWithExitTwoAndAClearMessage) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string message;
  };
  // The seed 18446744073709551616 is 2^64, one more than 64 bits hold. The last case expects the
  // closing quote right after x, so the carriage return must be gone from the message.
  const std::vector<Case> cases = {
      {"seconds not a number", {"--seconds", "nan"}, "--seconds wants a number of seconds from 0 to 1000000"},
      {"seconds infinite", {"--seconds", "inf"}, "--seconds wants"},
      {"seconds too many", {"--seconds", "1e30"}, "--seconds wants"},
      {"seconds negative", {"--seconds=-1"}, "--seconds wants"},
      {"seed negative", {"--seed=-1"}, "--seed wants a whole number"},
      {"seed past 64 bits", {"--seed", "18446744073709551616"}, "--seed wants a whole number"},
      {"seed with letters", {"--seed", "12abc"}, "--seed wants a whole number"},
      {"script is a folder", {"--script", dir_.string()}, "cannot read the script"},
      {"script missing", {"--script", (dir_ / "none.txt").string()}, "cannot read the script"},
      {"wait too long", {"--script", script("wait 40000000\n")}, "line 1: expected seconds from 0 to 1000000"},
      {"wait beyond float", {"--script", script("wait 1e30\n")}, "line 1: expected seconds"},
      {"frames too many", {"--script", script("frames 99999999999\n")}, "line 1: expected a frame count"},
      {"tap far out", {"--script", script("tap 1e30 5\n")}, "line 1: expected two numbers X Y"},
      {"control character", {"--script", script("wait 1\njump\x01\n")}, "line 2: unknown command: \"jump\\x01\""},
      {"carriage returns", {"--script", script("wait 0.1\r\nwait x\r\n")}, "line 2: expected seconds from 0 to 1000000: \"wait x\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult r = run(headless(c.args));
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_FALSE(has_raw_control(r.output)) << r.output;
  }
}

TEST_F(CommandLine, AScriptWithWindowsLineEndsRunsAndTheRunEndsAfterItsSeconds) {
  const std::string dump = (dir_ / "dump.json").string();
  RunResult r = run(headless({"--script", script("wait 0.5\r\nframes 3\r\n"), "--seconds", "0.25", "--dump", dump}));
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(dump);
  // The search below matches a prefix, so further digits after 0.8 are accepted; 47 frames would
  // give 0.783 and fail.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 30 + 3 frames of script, then 15 frames of --seconds: 48 frames of 1/60 s.
  EXPECT_NE(text.find("\"time\": 0.8"), std::string::npos) << text.substr(0, 200);
}

TEST_F(CommandLine, AnUnusableSaveFolderIsSaidOnScreen) {
  // A plain file in the folder's place makes the path unusable whatever the user's rights, even
  // for root.
  std::ofstream(dir_ / "blocker") << "a file where the save folder should be";
  const std::string dump = (dir_ / "dump.json").string();
  RunResult r = run({"--headless", "--data-dir", (dir_ / "blocker").string(), "--seconds", "0.1", "--dump", dump});
  // The run still has to end with 0: lost saving is a notice, not an error.
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(dump);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Progress is not being saved"), std::string::npos);
  // A usable folder shows nothing of the kind.
  RunResult ok = run(headless({"--seconds", "0.1", "--dump", dump}));
  ASSERT_EQ(ok.code, 0) << ok.output;
  std::ifstream again(dump);
  std::string fine((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
  EXPECT_EQ(fine.find("StorageNotice"), std::string::npos);
}

}  // namespace
