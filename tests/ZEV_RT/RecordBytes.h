#pragma once
// The table-driven record byte test: every record whose stored bytes the file format fixes
// has a row (a factory that makes the record in the state to check, and the
// expected hex). Each record family adds its rows from its own test file with
//   INSTANTIATE_TEST_SUITE_P(Family, RecordBytes, testing::ValuesIn(kRows), RecordBytesName);
#include "ZEV_RT/Catalog.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

struct TRecordBytesCase {
    std::string Name; // letters, digits and '_' only (a test name)
    std::function<std::unique_ptr<zev::TCatalogBaseItem>()> Make;
    std::string Hex;
};

inline std::ostream& operator<<(std::ostream& os, const TRecordBytesCase& c) { return os << c.Name; }

class RecordBytes : public testing::TestWithParam<TRecordBytesCase> {};

inline std::string RecordBytesName(const testing::TestParamInfo<TRecordBytesCase>& info) { return info.param.Name; }

// Chunk 31 of a new class or actor: 01 00 for every level of every parameter curve but
// max MP, which is 00 00.
inline std::string NewParameterCurvesHex() {
    using zevtest::RepeatHex;
    return "1F 89 24 " + RepeatHex("01 00", 99) + RepeatHex("00 00", 99) + RepeatHex("01 00", 4 * 99);
}
