#include <cstdio>

#include "app/headless/AppOptions.h"

int main(int argc, char** argv) {
  const torreta::ParseResult parsed = torreta::parseArguments(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return parsed.exitCode;
  }
  if (parsed.options.help) std::fputs(torreta::usageText().c_str(), stdout);
  return 0;
}
