/*
 * Checks where log lines end up: in the innermost live capture, or on standard error when there is
 * none.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace engine {
namespace {

TEST(LogTest, ACaptureKeepsLinesWithTheirLevelAndTheInnermostWins) {
  LogCapture outer;
  logInfo("Fin");
  {
    LogCapture inner;
    logWarning("Pausa1");
    logError("broken");
    EXPECT_EQ(inner.lines(), (std::vector<std::string>{"warning: Pausa1", "error: broken"}));
  }
  logInfo("Soltar");
  // Once the inner capture is destroyed the outer one receives lines again. Info lines carry no
  // level prefix, unlike warnings and errors.
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"Fin", "Soltar"}));
  EXPECT_TRUE(outer.contains("Solt"));
  EXPECT_FALSE(outer.contains("Pausa1"));
}

TEST(LogTest, WithoutACaptureLinesGoToStandardError) {
  testing::internal::CaptureStderr();
  logWarning("to stderr");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: to stderr\n");
}

}  // namespace
}  // namespace engine
