// EXPECT_FATAL: the statement must stop with the given fatal error number.
#pragma once

#include <gtest/gtest.h>

#include "surface/errors.h"

// The do/while wrapper makes the macro act as one statement, so it can stand in an unbraced if. An
// exception of another type is not caught here and leaves the test body.
#define EXPECT_FATAL(statement, expected)                \
  do {                                                    \
    try {                                                 \
      statement;                                          \
      ADD_FAILURE() << "no fatal error from " #statement; \
    } catch (const ::chromalo::FatalError& e) {           \
      EXPECT_EQ(e.number(), expected);                    \
    }                                                     \
  } while (0)
