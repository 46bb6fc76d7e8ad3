// The game in a browser page: the game's screens on the web host.
#include "hosts/web/web_host.h"
#include "screens/game_scenes.h"

int main() {
  hosts::web::WebHostOptions options;
  options.registerScenes = screens::registerGameScenes;
  return hosts::web::startWebHost(options) ? 0 : 1;
}
