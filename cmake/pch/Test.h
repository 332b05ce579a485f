// Precompiled for the test programs without windows.
#include "Std.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
