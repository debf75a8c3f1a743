#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a tree shown by the director. A scene is as large as the
// visible area when created and is placed by its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene();
};

} // namespace engine
