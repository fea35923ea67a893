// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// White space is the locale's to decide, but only below 0x80. The fixtures
// build, at test time, ISO-8859-1 locales: one whose white space also holds
// 0x1f, 0x7f (the last byte below 0x80), 0x80 (the first above), 0x85 (NEL)
// and 0xa0 (no-break space), and one that makes digits white space too. The
// host's localedef writes them, so it is told the byte order of the program
// that loads them: under an emulator the two differ. Windows has no
// localedef; there a code page of its own that classes high bytes as white
// space stands in.
#include <gtest/gtest.h>
#include <zintu/net.h>

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(_WIN32)

#include <vector>

namespace {

// Windows has no localedef, so its own code pages stand in: code page 1252
// (Western European) is on every Windows and classes bytes above 0x7f too.
class CodePage1252 : public testing::Test {
protected:
  void SetUp() override {
    previous_ = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, ".1252") == nullptr &&
        std::setlocale(LC_CTYPE, "English_United States.1252") == nullptr) {
      GTEST_SKIP() << "code page 1252 is not available";
    }
    restore_ = true;
  }
  void TearDown() override {
    if (restore_) {
      std::setlocale(LC_CTYPE, previous_.c_str());
    }
  }

  std::string previous_;
  bool restore_ = false;
};

TEST_F(CodePage1252, HighWhiteSpaceNeverEndsAnAddress) {
  std::vector<int> high_space;
  for (int c = 0x80; c <= 0xff; ++c) {
    if (std::isspace(c)) {
      high_space.push_back(c);
    }
  }
  if (high_space.empty()) {
    GTEST_SKIP() << "code page 1252 classes no byte of 0x80 or above as white space here";
  }
  struct in_addr a;
  for (int c : high_space) {
    const std::string byte(1, static_cast<char>(c));
    EXPECT_EQ(zintu_net_aton(("1.2.3.4" + byte).c_str(), &a), 0) << "byte " << c;
    EXPECT_EQ(zintu_net_aton(("127.1" + byte + "rest").c_str(), &a), 0) << "byte " << c;
  }
  EXPECT_EQ(zintu_net_aton("1.2.3.4\t", &a), 1);
  EXPECT_EQ(zintu_net_aton("127.1 rest", &a), 1);
  std::printf("white space of 0x80 and above in code page 1252: %zu bytes, first 0x%02x\n",
              high_space.size(), static_cast<unsigned>(high_space.front()));
}

} // namespace

#else

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

extern char **environ;

namespace {

namespace fs = std::filesystem;

const char *byte_order_option() {
  const std::uint16_t one = 1;
  unsigned char first;
  std::memcpy(&first, &one, 1);
  return first == 1 ? "--little-endian" : "--big-endian";
}

// An LC_CTYPE source with the POSIX classes, but `space` as given.
std::string ctype_source(const char *space) {
  return std::string("LC_CTYPE\n"
                     "upper <U0041>..<U005A>\n"
                     "lower <U0061>..<U007A>\n"
                     "alpha <U0041>..<U005A>;<U0061>..<U007A>\n"
                     "digit <U0030>..<U0039>\n"
                     "xdigit <U0030>..<U0039>;<U0041>..<U0046>;<U0061>..<U0066>\n"
                     "space ") +
         space +
         "\n"
         "blank <U0020>;<U0009>\n"
         "cntrl <U0000>..<U001F>;<U007F>..<U009F>\n"
         "END LC_CTYPE\n";
}

const std::string wide_white_space =
    ctype_source("<U0020>;<U0009>;<U000A>;<U000B>;<U000C>;<U000D>;<U001F>;<U007F>;<U0080>;<U0085>;"
                 "<U00A0>");

// A locale built at test time from an LC_CTYPE source, in use by the thread
// for the test.
class MadeLocale : public testing::Test {
protected:
  void make(const std::string &ctype) {
    char dir_template[] = "/tmp/zintu-locale-XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    dir_ = dir_template;
    const fs::path source = dir_ / "source";
    std::ofstream(source) << ctype;

    // localedef warns about the categories left out, so its status says
    // little; whether the locale loads below is what counts.
    const std::string out = (dir_ / "zintu_test").string();
    const std::string input = source.string();
    const char *argv[] = {"localedef", byte_order_option(), "-c",        "-f",   "ISO-8859-1",
                          "-i",        input.c_str(),       out.c_str(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int spawned =
        posix_spawnp(&pid, "localedef", &quiet, nullptr, const_cast<char *const *>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    ASSERT_EQ(spawned, 0) << "localedef not found (Debian package: locales)";
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);

    setenv("LOCPATH", dir_.c_str(), 1);
    locale_ = newlocale(LC_CTYPE_MASK, "zintu_test", static_cast<locale_t>(0));
    unsetenv("LOCPATH");
    ASSERT_NE(locale_, static_cast<locale_t>(0)) << "the test locale did not load";
    previous_ = uselocale(locale_);
  }

  void TearDown() override {
    if (locale_ != static_cast<locale_t>(0)) {
      uselocale(previous_);
      freelocale(locale_);
    }
    if (!dir_.empty()) {
      fs::remove_all(dir_);
    }
  }

  fs::path dir_;
  locale_t locale_ = static_cast<locale_t>(0);
  locale_t previous_ = static_cast<locale_t>(0);
};

class WideWhiteSpaceLocale : public MadeLocale {
protected:
  void SetUp() override { make(wide_white_space); }
};

// POSIX keeps digits and letters out of the white space, and localedef says
// so, but with -c it writes the locale all the same and glibc loads it.
// Digits are read by value: one that continues the part, or an 8 or 9 after
// an octal part, is never taken for white space; ':' and a letter that is
// no digit in the part's base end it as white space would.
const std::string digits_as_white_space = ctype_source(
    "<U0020>;<U0009>;<U000A>;<U000B>;<U000C>;<U000D>;<U0030>..<U0039>;<U003A>;<U0061>;<U0067>");

class DigitsAsWhiteSpaceLocale : public MadeLocale {
protected:
  void SetUp() override { make(digits_as_white_space); }
};

TEST_F(WideWhiteSpaceLocale, HighBytesNeverEndAnAddress) {
  // The fixture must really have made these bytes white space.
  ASSERT_TRUE(std::isspace(0x80));
  ASSERT_TRUE(std::isspace(0x85));
  ASSERT_TRUE(std::isspace(0xa0));
  struct in_addr a;
  EXPECT_EQ(zintu_net_aton("1.2.3.4\x85", &a), 0);
  EXPECT_EQ(zintu_net_aton("1.2.3.4\xa0", &a), 0);
  EXPECT_EQ(zintu_net_aton("127.1\xa0rest", &a), 0);
  EXPECT_EQ(zintu_net_aton("1.2.3.4\t", &a), 1);
  EXPECT_EQ(zintu_net_aton("127.1\trest", &a), 1);
}

// Texts ended by a byte the locale calls white space, with the verdict the
// locale's classing must not change for 0x80: 0x7f is below it, so it ends
// an address as a space would; 0x80 is not, so it never does. After every
// kind of part, so each way a part can end meets both bytes.
TEST_F(WideWhiteSpaceLocale, WhiteSpaceBelow0x80EndsAnAddressAnd0x80DoesNot) {
  ASSERT_TRUE(std::isspace(0x7f));
  ASSERT_TRUE(std::isspace(0x80));
  struct Case {
    const char *text;
    int verdict;
  };
  static const Case cases[] = {
      {"1.2.3.4\x7f", 1},
      {"1.2.3.4\x80", 0},
      {"1\x7f", 1},
      {"1\x80", 0},
      {"12\x7f", 1},
      {"123\x80", 0},
      {"1234\x7f", 1},
      {"1234\x80", 0},
      {"256\x7f", 1},
      {"300\x7f", 1},
      {"300\x80", 0},
      {"0\x7f", 1},
      {"0\x80", 0},
      {"017\x7f", 1},
      {"017\x80", 0},
      {"0x1\x7f", 1},
      {"0x1\x80", 0},
      {"1.0xff\x7f", 1},
      {"1.0xff\x80", 0},
      {"127.1\x7frest", 1},
      {"127.1\x80rest", 0},
      {"1.2.3\x7f", 1},
      {"1.2.3\x80", 0},
      {"0x\x7f", 0},
      {"1.0x\x7f", 0},
      {"1.2.3.256\x7f", 0},
      {"1.\x7f", 0},
      {"\x7f"
       "1",
       0},
      {"1\x7f.2", 1},
      {"1.2.3.4\x81", 0},
      {"1.2.3.4\x1f", 1},
  };
  for (const Case &c : cases) {
    struct in_addr a;
    EXPECT_EQ(zintu_net_aton(c.text, &a), c.verdict) << testing::PrintToString(std::string(c.text));
  }
}

TEST_F(DigitsAsWhiteSpaceLocale, DigitsOfThePartAreNeverItsEnd) {
  ASSERT_TRUE(std::isspace('8'));
  ASSERT_TRUE(std::isspace(':'));
  ASSERT_TRUE(std::isspace('a'));
  struct Case {
    const char *text;
    int verdict;
    unsigned char bytes[4];
  };
  static const Case cases[] = {
      {"08", 0, {}},
      {"09", 0, {}},
      {"0778", 0, {}},
      {"1.2.3.09", 0, {}},
      {"0.08", 0, {}},
      {"0:", 1, {0, 0, 0, 0}},
      {"07:", 1, {0, 0, 0, 7}},
      {"0g", 1, {0, 0, 0, 0}},
      {"0x1a", 1, {0, 0, 0, 0x1a}},
      {"0x1g", 1, {0, 0, 0, 1}},
      {"0x:", 0, {}},
      {"19", 1, {0, 0, 0, 19}},
      {"1a", 1, {0, 0, 0, 1}},
      {"1.2.3.4:", 1, {1, 2, 3, 4}},
      {"1.2.3.4 8", 1, {1, 2, 3, 4}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    unsigned char out[4] = {0xee, 0xee, 0xee, 0xee};
    ASSERT_EQ(zintu_net_aton(c.text, reinterpret_cast<struct in_addr *>(out)), c.verdict);
    if (c.verdict == 1) {
      EXPECT_EQ(0, std::memcmp(out, c.bytes, 4));
    }
  }
}

TEST_F(WideWhiteSpaceLocale, LowBytesFollowTheLocale) {
  ASSERT_TRUE(std::isspace(0x1f));
  ASSERT_TRUE(std::isspace(0x7f));
  struct in_addr a;
  EXPECT_EQ(zintu_net_aton("1.2.3.4\x1f", &a), 1);
  EXPECT_EQ(zintu_net_aton("1.2.3.4\x7f", &a), 1);
  uselocale(LC_GLOBAL_LOCALE);
  EXPECT_EQ(zintu_net_aton("1.2.3.4\x1f", &a), 0);
  EXPECT_EQ(zintu_net_aton("1.2.3.4\x7f", &a), 0);
}

} // namespace

#endif
