// Scripts that once broke the game, played by the torreta executable on the real scenes: each
// must end normally, or with exit 2 and its message, never with a crash.

#include <gtest/gtest.h>

#include <string>

#include "scenario/TorretaProcess.h"

namespace {

using scenario::ProcessResult;
using scenario::TorretaProcess;

TEST(BadInput, AForcedDrawOutsideItsRangeIsBroughtIntoIt) {
  for (const char* script :
       {"random -1\nscene juego\nframes 3\ndump\n", "random 9\nscene inicio\nframes 3\ndump\n",
        "random 1e300 -1e300\nscene juego\nwait 2\ndump\n"}) {
    SCOPED_TRACE(script);
    const ProcessResult result = TorretaProcess().runScript(script);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.dumps().size(), 1u);
    EXPECT_NE(result.err.find("is outside"), std::string::npos) << result.err;
  }
}

// The menu's new-game button loads the game at the end of the frame; the fire button pressed in
// the very next frame finds the game started.
TEST(BadInput, FireRightAfterTheNewGameButtonLoadsTheGame) {
  const ProcessResult result = TorretaProcess().runScript(
      "scene inicio\nclick BtnNuevoJuego\nframes 1\nfire on\nframes 5\nfire off\ndump\n");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  ASSERT_EQ(result.dumps().size(), 1u) << result.err;
  EXPECT_EQ(result.dumps()[0].at("scene").text, "juego");
}

}  // namespace
