#pragma once
namespace engine {
class Component;
class FieldContext;
struct TypeInfo;
}  // namespace engine
