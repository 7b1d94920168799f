// The hash table of a listing's names: every key finds the entries added
// under it, in the order they were added, and no other.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dos/dos_nametable.h"

namespace {

TEST(NameTable, FindsEveryEntryOfAKeyInTheOrderAdded) {
  // Keys of every length around a word, each under one to three entries,
  // enough of them that probes run past taken slots.
  std::vector<std::string> keys;
  for (int k = 0; k < 600; ++k) {
    const std::string key =
        std::string(static_cast<std::size_t>(k % 19), 'x') + std::to_string(k / 3);
    keys.push_back(k % 7 == 0 ? std::string() : key);
  }
  const auto keyOf = [&keys](std::size_t k) -> std::string_view { return keys[k]; };
  dos::NameTable table;
  table.reset(keys.size());
  std::map<std::string, std::vector<std::size_t>> expected;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    table.add(keys[k], k, keyOf);
    expected[keys[k]].push_back(k);
  }
  for (const auto& [key, entries] : expected) {
    std::vector<std::size_t> found;
    for (std::size_t k = table.first(key, keyOf); k != dos::NameTable::npos; k = table.next(k))
      found.push_back(k);
    EXPECT_EQ(found, entries) << "key '" << key << "'";
  }
  for (const char* absent : {"x", "xxxxxxxxxxxxxxxxxx999", "0x", "y1"})
    EXPECT_EQ(table.first(absent, keyOf), dos::NameTable::npos) << absent;
}

TEST(NameTable, AnEmptyTableFindsNothing) {
  const auto keyOf = [](std::size_t) { return std::string_view(); };
  dos::NameTable table;
  EXPECT_EQ(table.first("", keyOf), dos::NameTable::npos);
  table.reset(0);
  EXPECT_EQ(table.first("a", keyOf), dos::NameTable::npos);
}

}  // namespace
