// The services a host frame runs on in a test: a recorded device, an in-memory store and log, the
// house ads without a cap, the engine on them and the host input.
#pragma once

#include <string>
#include <utility>

#include "hosts/common/host_input.h"
#include "hosts/common/house_ads.h"
#include "hosts/headless/headless_device.h"
#include "hosts/headless/memory_log.h"
#include "hosts/store/sqlite_store.h"
#include "platform/engine.h"

struct HostServices {
  hosts::headless::MemoryLog log;
  hosts::headless::HeadlessDevice device;
  hosts::SqliteStore store{":memory:", [this](std::string line) { log.write(std::move(line)); }};
  hosts::HouseAds ads{[this](std::string line) { log.write(std::move(line)); }, {0, 0, 0}};
  platform::Engine engine{{store, device, ads, log}};
  hosts::HostInput input;
};
