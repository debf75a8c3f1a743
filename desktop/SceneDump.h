#pragma once

#include <string>

namespace engine {
class Node;
}

// The state dump of the scripted runner, one JSON object:
//   "scene": the running scene's class name,
//   "stack": the scene stack's class names, bottom first,
//   "tree": the running scene's nodes, each {"class", "tag", "position"
//           (world design points), "size", "visible", "text" (labels only),
//           "children"},
//   "settings": every key of the key-value store with its stored text,
//   "host_calls": every host method called so far, {"method", "args"}.
class SceneDump {
public:
    static std::string toJson();

    // The class name of a node's dynamic type without namespaces
    // ("engine::Scene" → "Scene"); "" for null.
    static std::string className(const engine::Node* node);
};
