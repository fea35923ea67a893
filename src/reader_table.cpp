// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
#include "reader_table.hpp"

namespace zintu::detail {

const ReaderEntry readers[] = {
    {"portable", read_portable},
};
const std::size_t reader_count = sizeof readers / sizeof readers[0];

} // namespace zintu::detail
