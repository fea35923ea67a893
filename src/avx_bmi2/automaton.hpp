// SPDX-FileCopyrightText: 2026 The zintu authors
// SPDX-License-Identifier: MIT
// The AVX + BMI2 reader's automaton and the rows the compiler makes of
// it (the design is told at the top of kernel.cpp). Everything here is
// constant, worked out and checked at compile time.
#ifndef ZINTU_SRC_AVX_BMI2_AUTOMATON_HPP
#define ZINTU_SRC_AVX_BMI2_AUTOMATON_HPP

#include <cstdint>

namespace zintu::detail::avx_bmi2 {

// What the next digit of a part may do.
enum class State : unsigned {
  start,       // no digit yet
  one,         // the part is "1"
  two,         // the part is "2"
  low,         // any one more digit keeps it at most 255
  twenty_five, // "25": one more up to "5"
  full,        // no digit may follow: three digits, a third past 255, or a lone "0"
  over,        // a first part of three digits above 255, which no dot may follow
};
constexpr unsigned states = 7;

// A state and the dots read before it, numbered dots * states + state.
constexpr unsigned pairs = 4 * states;
constexpr unsigned pair_of(unsigned dots, State state) {
  return dots * states + static_cast<unsigned>(state);
}
constexpr unsigned dots_of(unsigned pair) {
  return pair / states;
}
constexpr State state_of(unsigned pair) {
  return static_cast<State>(pair % states);
}

// A field of a row holds either the shift that brings the next pair's
// field down (even) or one of these odd codes, saying why the pass leaves.
// A hand-over comes inside a part, or, where a part's first digit leads to
// a dropped pair, at its start. After a part that fits, a byte below 0x80
// that can neither go on with the part nor follow it as a dot or NUL ends
// the text if the locale calls it white space, and refuses it otherwise:
// no hand-over is needed to tell which. A hand-over in the first part needs
// no decoding of the registers.
enum class Exit : unsigned {
  refused = 1,
  ended = 3,
  handed_over = 5,
  handed_over_at_start = 7,
  maybe_space = 9,
  handed_over_in_first = 11,
};

// The state after a digit, or nothing (a hand-over or a refusal) when the
// part cannot take it.
struct After {
  bool fits;
  State state;
};
constexpr After after_digit(State state, unsigned digit) {
  switch (state) {
  case State::start:
    return {true, digit == 0   ? State::full
                  : digit == 1 ? State::one
                  : digit == 2 ? State::two
                               : State::low};
  case State::one:
    return {true, State::low};
  case State::two:
    return {true, digit < 5 ? State::low : digit == 5 ? State::twenty_five : State::full};
  case State::low:
    return {true, State::full};
  case State::twenty_five:
    return {digit <= 5, State::full};
  default:
    return {false, State::full};
  }
}

// The exit for a hand-over inside a part after `dots` dots.
constexpr Exit hand_over_after(unsigned dots) {
  return dots == 0 ? Exit::handed_over_in_first : Exit::handed_over;
}

constexpr unsigned places = 16; // "255.255.255.255" and its NUL
constexpr unsigned field_bits = 6;
constexpr unsigned fields_a_row = 64 / field_bits;

// The pairs given up to fit ten a place: reaching one hands over. Together
// they are met by about one random address in two hundred, mostly a third
// part of 250 to 255 after two short ones. Pairs of three dots and a
// one-digit last part are kept where they fit, since addresses in real use
// have them: 8.8.8.8, 1.2.3.4, 10.0.0.0.
struct Dropped {
  unsigned place, dots;
  State state;
};
constexpr Dropped dropped[] = {{7, 2, State::twenty_five},
                               {7, 3, State::full},
                               {8, 2, State::twenty_five},
                               {8, 3, State::twenty_five},
                               {9, 3, State::twenty_five}};

// The hand-over at a part's start finds the bytes before a dropped pair in
// the low register alone.
constexpr bool dropped_within_nine_places() {
  // std::all_of is not constexpr before C++20.
  // NOLINTNEXTLINE(readability-use-anyofallof)
  for (const Dropped &d : dropped) {
    if (d.place > 9) { // cppcheck-suppress useStlAlgorithm ; as above
      return false;
    }
  }
  return true;
}
static_assert(dropped_within_nine_places(), "a dropped pair lies past the ninth place");

constexpr bool is_dropped(unsigned place, unsigned pair) {
  // std::any_of is not constexpr before C++20.
  // NOLINTNEXTLINE(readability-use-anyofallof)
  for (const Dropped &d : dropped) {
    if (d.place == place && pair_of(d.dots, d.state) == pair) { // cppcheck-suppress useStlAlgorithm
      return true;
    }
  }
  return false;
}

// The pair a byte leads to from `pair`, or pairs when it leaves the pass,
// with the reason in `exit`.
struct Next {
  unsigned pair;
  Exit exit;
};
constexpr Next next_pair(unsigned place, unsigned pair, unsigned byte) {
  const unsigned dots = dots_of(pair);
  const State state = state_of(pair);
  if (byte - '0' <= 9) {
    const After after = after_digit(state, byte - '0');
    if (!after.fits) {
      // The first part is never a lone "0", so at its third byte no digit
      // may follow only because a third passes 255: the part goes on.
      if (dots == 0 && place == 2) {
        return {pair_of(0, State::over), Exit::refused};
      }
      // A fourth part past 255 is refused whatever follows.
      return {pairs,
              dots == 3 && state == State::twenty_five ? Exit::refused : hand_over_after(dots)};
    }
    return {pair_of(dots, after.state), Exit::refused};
  }
  if (state == State::start) {
    return {pairs, Exit::refused}; // every part starts with a digit
  }
  // The part above 255 may still end the text, alone; the portable reader
  // finds if it does.
  if (state == State::over) {
    // cppcheck-suppress knownConditionTrueFalse ; called with every byte
    return {pairs, byte == '.' ? Exit::refused : hand_over_after(dots)};
  }
  if (byte == '.') { // cppcheck-suppress knownConditionTrueFalse ; called with every byte
    return dots == 3 ? Next{pairs, Exit::refused}
                     : Next{pair_of(dots + 1, State::start), Exit::refused};
  }
  if (byte == 0) {
    return {pairs, Exit::ended};
  }
  // An "x" may make a lone "0" hexadecimal; bytes of 0x80 and above are
  // never white space.
  if ((byte | 0x20u) == 'x') {
    return {pairs, hand_over_after(dots)};
  }
  return {pairs, byte < 0x80 ? Exit::maybe_space : Exit::refused};
}

// Which pairs each place holds, in field order.
struct PlaceFields {
  unsigned count[places + 1] = {};
  unsigned pair[places + 1][pairs] = {};
  constexpr int field(unsigned place, unsigned p) const {
    for (unsigned k = 0; k < count[place]; ++k) {
      if (pair[place][k] == p) {
        return static_cast<int>(k);
      }
    }
    return -1;
  }
};

constexpr PlaceFields make_place_fields() {
  PlaceFields l;
  l.count[0] = 1; // no dots, at the start of a part: field 0, shift 0
  for (unsigned place = 0; place < places; ++place) {
    bool reached[pairs] = {};
    for (unsigned k = 0; k < l.count[place]; ++k) {
      for (unsigned byte = 0; byte < 256; ++byte) {
        const Next n = next_pair(place, l.pair[place][k], byte);
        if (n.pair < pairs && !is_dropped(place + 1, n.pair)) {
          reached[n.pair] = true;
        }
      }
    }
    for (unsigned p = 0; p < pairs; ++p) {
      if (reached[p]) {
        l.pair[place + 1][l.count[place + 1]++] = p;
      }
    }
  }
  return l;
}
constexpr PlaceFields place_fields = make_place_fields();

constexpr bool every_place_fits() {
  for (unsigned place = 0; place < places; ++place) {
    if (place_fields.count[place] > fields_a_row) {
      return false;
    }
  }
  return true;
}
static_assert(every_place_fits(), "a place holds more pairs than a row has fields");
static_assert(place_fields.count[places] == 0, "the pass must leave by the sixteenth byte");

// The rows of every place, before places that need the same rows share them.
struct AllRows {
  std::uint64_t row[places][256] = {};
};
constexpr AllRows make_all_rows() {
  AllRows r;
  for (unsigned place = 0; place < places; ++place) {
    for (unsigned byte = 0; byte < 256; ++byte) {
      std::uint64_t row = 0;
      for (unsigned k = 0; k < place_fields.count[place]; ++k) {
        const unsigned from = place_fields.pair[place][k];
        const Next n = next_pair(place, from, byte);
        const int to = n.pair < pairs ? place_fields.field(place + 1, n.pair) : -1;
        const Exit dropped_exit =
            state_of(from) == State::start ? Exit::handed_over_at_start : Exit::handed_over;
        const unsigned value = to >= 0           ? static_cast<unsigned>(to) * field_bits
                               : n.pair >= pairs ? static_cast<unsigned>(n.exit)
                                                 : static_cast<unsigned>(dropped_exit);
        row |= std::uint64_t{value} << (k * field_bits);
      }
      r.row[place][byte] = row;
    }
  }
  return r;
}
constexpr AllRows all_rows = make_all_rows();

constexpr bool same_rows(unsigned a, unsigned b) {
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (all_rows.row[a][byte] != all_rows.row[b][byte]) {
      return false;
    }
  }
  return true;
}

// For each place, the first place with the same rows.
struct Sharing {
  unsigned first[places] = {};
  unsigned distinct = 0;
  unsigned index[places] = {}; // into the distinct tables
};
constexpr Sharing make_sharing() {
  Sharing s;
  for (unsigned place = 0; place < places; ++place) {
    s.first[place] = place;
    for (unsigned earlier = 0; earlier < place; ++earlier) {
      if (same_rows(earlier, place)) {
        s.first[place] = earlier;
        break;
      }
    }
    s.index[place] = s.first[place] == place ? s.distinct++ : s.index[s.first[place]];
  }
  return s;
}
constexpr Sharing sharing = make_sharing();

struct Rows {
  alignas(64) std::uint64_t row[sharing.distinct][256] = {};
};
constexpr Rows make_rows() {
  Rows r;
  for (unsigned place = 0; place < places; ++place) {
    for (unsigned byte = 0; byte < 256; ++byte) {
      r.row[sharing.index[place]][byte] = all_rows.row[place][byte];
    }
  }
  return r;
}
// The one copy the kernel reads.
inline constexpr Rows rows = make_rows();

} // namespace zintu::detail::avx_bmi2

#endif
