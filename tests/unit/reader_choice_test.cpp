// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// Which reader zintu_net_aton is: the choice for every set of processor
// features, and, where the library dispatches, the reader the library as
// loaded runs, found from its symbol table and held against the choice for
// the features this test reads off the processor itself.
#include <gtest/gtest.h>
#include <zintu/net.h>

#include <cstring>
#include <string>

#include "reader_table.hpp"
#include "readers_under_test.hpp"

#if defined(ZINTU_TEST_DISPATCHED)
#include <dlfcn.h>
#include <elf.h>

#include <fstream>
#include <iterator>
#include <vector>
#endif

namespace {

using zintu::detail::avx;
using zintu::detail::bmi2;
using zintu::detail::choose;
using zintu::detail::Features;
using zintu::detail::reader_count;
using zintu::detail::readers;

bool has_reader(const std::string &name) {
  for (std::size_t i = 0; i < reader_count; ++i) {
    if (name == readers[i].name) {
      return true;
    }
  }
  return false;
}

// The build says which readers it makes (tests/CMakeLists.txt), so a table
// that lost one, and with it that reader's tests, is caught.
TEST(ReaderChoice, TheTableHoldsEveryReaderTheBuildMakes) {
  std::string names;
  for (std::size_t i = 0; i < reader_count; ++i) {
    names += std::string(i == 0 ? "" : ",") + readers[i].name;
  }
  EXPECT_EQ(names, ZINTU_TEST_READERS);
}

// The choice is the most preferred reader that can run: none later in the
// table runs with the same features, and it never needs what is missing.
TEST(ReaderChoice, EachFeatureSetGetsTheBestReaderItCanRun) {
  const Features sets[] = {0, avx, bmi2, avx | bmi2, ~0u, ~avx, ~bmi2};
  for (const Features have : sets) {
    const std::size_t chosen = choose(have);
    ASSERT_LT(chosen, reader_count) << "features " << have;
    EXPECT_EQ(readers[chosen].needs & ~have, 0u) << readers[chosen].name << " chosen for " << have;
    for (std::size_t later = chosen + 1; later < reader_count; ++later) {
      EXPECT_NE(readers[later].needs & ~have, 0u)
          << readers[later].name << " runs with " << have << " but " << readers[chosen].name
          << " was chosen";
    }
  }
  EXPECT_STREQ(readers[choose(0)].name, "portable");
  // The vector reader is built where the library dispatches, and it needs
  // both features: one alone keeps the portable reader.
  if (has_reader("avx_bmi2")) {
    EXPECT_STREQ(readers[choose(avx | bmi2)].name, "avx_bmi2");
    EXPECT_STREQ(readers[choose(avx)].name, "portable");
    EXPECT_STREQ(readers[choose(bmi2)].name, "portable");
  }
}

#if defined(ZINTU_TEST_DISPATCHED)

// The names of the functions at `offset` in the ELF file at `path`, from
// its full symbol table (the build tree's library is not stripped).
std::vector<std::string> functions_at(const char *path, std::uintptr_t offset) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> file{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
  std::vector<std::string> names;
  Elf64_Ehdr header;
  if (file.size() < sizeof header) {
    return names;
  }
  std::memcpy(&header, file.data(), sizeof header);
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  std::memcpy(sections.data(), file.data() + header.e_shoff, sections.size() * sizeof(Elf64_Shdr));
  for (const Elf64_Shdr &s : sections) {
    if (s.sh_type != SHT_SYMTAB) {
      continue;
    }
    const char *strings = file.data() + sections[s.sh_link].sh_offset;
    for (std::size_t i = 0; i < s.sh_size / sizeof(Elf64_Sym); ++i) {
      Elf64_Sym sym;
      std::memcpy(&sym, file.data() + s.sh_offset + i * sizeof sym, sizeof sym);
      if (ELF64_ST_TYPE(sym.st_info) == STT_FUNC && sym.st_value == offset) {
        names.emplace_back(strings + sym.st_name);
      }
    }
  }
  return names;
}

TEST(ReaderChoice, TheLibraryAsLoadedRunsTheReaderChosenForThisProcessor) {
  // The address this program calls, as the dynamic linker filled it in when
  // the program was loaded, before any constructor ran: the library must
  // choose right that early too. Built as a position-independent program
  // it is the chosen reader itself; otherwise a stub of the program's own,
  // and then the library is asked by name.
  void *resolved = reinterpret_cast<void *>(&zintu_net_aton);
  Dl_info where;
  ASSERT_NE(dladdr(resolved, &where), 0);
  void *library = dlopen("libzintu.so.1", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr) << "libzintu.so.1 is not loaded";
  Dl_info library_where;
  ASSERT_NE(dladdr(dlsym(library, "zintu_net_aton"), &library_where), 0);
  if (where.dli_fbase != library_where.dli_fbase) {
    where = library_where;
    resolved = dlsym(library, "zintu_net_aton");
  }
  dlclose(library);
  const auto offset = reinterpret_cast<std::uintptr_t>(resolved) -
                      reinterpret_cast<std::uintptr_t>(where.dli_fbase);
  const std::string wanted =
      std::string("read_") + readers[choose(zintu::test::this_processor())].name;
  const std::vector<std::string> names = functions_at(where.dli_fname, offset);
  ASSERT_FALSE(names.empty()) << "no function at " << offset << " in " << where.dli_fname;
  bool found = false;
  std::string seen;
  for (const std::string &name : names) {
    // Mangled: the name ends where its length-prefixed identifier does.
    found |= name.find(std::to_string(wanted.size()) + wanted + "E") != std::string::npos;
    seen += name + " ";
  }
  EXPECT_TRUE(found) << "zintu_net_aton runs " << seen << "where " << wanted << " was chosen";
}

#endif

} // namespace
