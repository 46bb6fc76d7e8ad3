// The registry of game-state fields and the text forms the scenario runner prints.
#include "platform/game_field.h"

#include <algorithm>

#include "platform/format.h"

namespace platform {
namespace {

std::vector<FieldBase*>& registry() {
  static std::vector<FieldBase*> fields;
  return fields;
}

}  // namespace

std::string describeValue(int value) {
  return wholeDigits(value);
}
std::string describeValue(float value) {
  return shortest(value);
}
std::string describeValue(bool value) {
  return value ? "true" : "false";
}
std::string describeValue(const std::string& value) {
  return quoted(value);
}

std::string describeValue(const IntArray& value) {
  if (!value) return "none";
  std::string text = "[";
  for (std::size_t i = 0; i < value->size(); ++i) {
    if (i > 0) text += ", ";
    text += wholeDigits((*value)[i]);
  }
  return text + "]";
}

#if DOTPATTERN_FIELD_NAMES
FieldBase::FieldBase(const char* name) : name_(name) {
  registry().push_back(this);
}

std::string_view FieldBase::name() const {
  return name_;
}
#else
FieldBase::FieldBase(const char* /*name*/) {
  registry().push_back(this);
}
#endif

FieldBase::~FieldBase() {
  std::erase(registry(), this);
}

namespace game_state {

void resetAll() {
  for (FieldBase* field : registry())
    field->reset();
}

#if DOTPATTERN_FIELD_NAMES
const FieldBase* find(std::string_view name) {
  for (const FieldBase* field : registry()) {
    if (field->name() == name) return field;
  }
  return nullptr;
}

std::vector<std::string> names() {
  std::vector<std::string> all;
  for (const FieldBase* field : registry())
    all.emplace_back(field->name());
  std::sort(all.begin(), all.end());
  return all;
}
#endif

}  // namespace game_state
}  // namespace platform
