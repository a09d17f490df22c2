/*
 * Builds the two report lines of the script commands from the engine's hall of fame and from the
 * game in its active scene. Each function reads the state anew on every call and keeps nothing
 * between calls.
 */
#include "app/headless/Reports.h"

#include <cmath>

#include "app/headless/Json.h"
#include "platform/store/HallOfFameStore.h"
#include "scenes/GameReport.h"

namespace torreta {

std::string hallReport(engine::Engine& engine) {
  const engine::HallOfFameStore& hall = engine.hallOfFame();
  JsonWriter json;
  json.beginObject().key("hall").beginArray();
  int place = 0;
  for (const auto& row : hall.rows()) {
    json.beginObject();
    json.key("place").value(place + 1);
    json.key("name").value(row.name);
    json.key("points").value(row.points);
    json.key("level").value(row.level);
    json.key("date").value(row.date);
    // `place` counts from 0 like newPlace(), and only the printed place counts from 1: a
    // newPlace() of 2 marks the row printed as place 3.
    json.key("new").value(place == hall.newPlace());
    json.endObject();
    ++place;
  }
  json.endArray().endObject();
  return json.text();
}

std::string summaryReport(engine::Engine& engine) {
  const auto report = gameSummary(engine.scene());
  JsonWriter json;
  json.beginObject().key("summary");
  if (!report) {
    json.null();
  } else {
    json.beginObject();
    json.key("ended").value(report->ended);
    // The counts become keys beside the fixed ones, in the order the report holds them, so their
    // names must differ from "ended", "seconds" and "hallPlace".
    for (const auto& [name, count] : report->counts) json.key(name).value(count);
    // Whole frames of game time: microseconds keep float noise out of the figure.
    json.key("seconds").value(std::round(report->seconds * 1e6) / 1e6);
    json.key("hallPlace").value(report->hallPlace);
    json.endObject();
  }
  json.endObject();
  return json.text();
}

}  // namespace torreta
