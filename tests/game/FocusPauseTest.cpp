// Losing the window's focus in "juego" pauses a running game through the pause button, once,
// and leaves a paused or finished game alone; the scene counts as playing only while a game runs.

#include <gtest/gtest.h>

#include "game/MiniJuego.h"

namespace {

using mini_juego::Fixture;

TEST(FocusPause, ARunningGamePausesOnceAndStaysPaused) {
  Fixture fx;
  fx.start();
  ASSERT_EQ(fx.torre().btnPausaOnOff, 0);
  EXPECT_TRUE(fx.scene().playing());
  fx.scene().focusLost();
  EXPECT_EQ(fx.torre().btnPausaOnOff, 1);
  EXPECT_FALSE(fx.scene().playing()) << "paused";
  fx.scene().focusLost();  // a second loss must not press the button again, which would resume
  EXPECT_EQ(fx.torre().btnPausaOnOff, 1);
}

TEST(FocusPause, AFinishedGameOrAHiddenPauseButtonIsLeftAlone) {
  {
    Fixture fx;
    fx.start();
    fx.comun().terminaJuego = 0;
    fx.scene().focusLost();
    EXPECT_EQ(fx.torre().btnPausaOnOff, 0);
    EXPECT_FALSE(fx.scene().playing()) << "over";
  }
  {
    Fixture fx;
    fx.start();
    fx.scene().find("BtnPausa")->setActive(false);
    fx.scene().focusLost();
    EXPECT_EQ(fx.torre().btnPausaOnOff, 0);
    EXPECT_FALSE(fx.scene().playing());
  }
}

}  // namespace
