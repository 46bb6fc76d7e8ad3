// The game in a browser page: the game's screens on the web host.
#include "hosts/web/web_host.h"
#include "screens/game_scenes.h"

int main() {
  const hosts::web::WebHostOptions options;
  // Called here, not through a pointer the host keeps: run ahead by the build, it leaves the page
  // no code of its own.
  screens::registerGameScenes(hosts::web::makeWebHost(options));
  return hosts::web::startWebHost(options) ? 0 : 1;
}
