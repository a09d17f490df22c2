#pragma once
// What one game has done so far, for the summary shown when it ends and its hall of fame
// entry: what was shot down, the crates caught, the shots and the hits, the time played.
// The controller holds it and starts it afresh with every new run.

namespace torreta {

struct GameTally {
  int planes = 0;       // planes A and B shot down
  int sideBombers = 0;  // side bombers shot down
  int bosses = 0;       // bosses shot down
  int bombs = 0;        // bombs shot down, of every kind
  int parachutes = 0;   // supply crates caught
  int shots = 0;        // shells fired
  int hits = 0;         // shells that scored
  double seconds = 0;   // time played, pauses left out
  int hallPlace = -1;   // the game's index in the hall of fame once it ended there, else -1

  // Hits per shot in whole percent, 0 before the first shot. A shell that scores on a bomb
  // and the plane carrying it counts twice, so the figure is capped at 100.
  int accuracyPercent() const {
    if (shots <= 0) return 0;
    const long percent = (100L * hits + shots / 2) / shots;
    return percent > 100 ? 100 : static_cast<int>(percent);
  }
};

}  // namespace torreta
