#pragma once

#include <functional>

// The state picture of a row of a test list; the values are the picture slots.
enum class TestRowState { Passed = 0, Failed = 1, NotTested = 2, Testing = 3 };

// Called when row `row` (from 0, counting only the tests that have a row) changes its picture.
using TestRowChanged = std::function<void(int row, TestRowState state)>;
