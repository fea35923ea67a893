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

#if defined(ZINTU_TEST_DISPATCHED)
#include <dlfcn.h>
#include <elf.h>

#include <fstream>
#include <iterator>
#include <vector>
#endif

namespace {

using zintu::detail::bmi2;
using zintu::detail::choose;
using zintu::detail::Features;
using zintu::detail::reader_info;
using zintu::detail::ssse3;

struct ChoiceCase {
  Features have;
  const char *reader;
};

// The vector reader needs both features; with one alone, or a processor
// with more than the table knows of, the choice must still be one that runs.
const ChoiceCase choice_cases[] = {
    {0, "portable"},     {ssse3, "portable"},  {bmi2, "portable"},  {ssse3 | bmi2, "ssse3_bmi2"},
    {~0u, "ssse3_bmi2"}, {~ssse3, "portable"}, {~bmi2, "portable"},
};

TEST(ReaderChoice, EachFeatureSetGetsTheBestReaderItCanRun) {
  for (const ChoiceCase &c : choice_cases) {
    const auto &chosen = reader_info[choose(c.have)];
    EXPECT_STREQ(chosen.name, c.reader) << "features " << c.have;
    EXPECT_EQ(chosen.needs & ~c.have, 0u) << chosen.name << " cannot run with " << c.have;
  }
}

#if defined(ZINTU_TEST_DISPATCHED)

// The features the readers need, as this processor reports them.
Features this_processor() {
  __builtin_cpu_init();
  Features have = 0;
  if (__builtin_cpu_supports("ssse3")) {
    have |= ssse3;
  }
  if (__builtin_cpu_supports("bmi2")) {
    have |= bmi2;
  }
  return have;
}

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
  const std::string wanted = std::string("read_") + reader_info[choose(this_processor())].name;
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
