#pragma once

#include "hobbyhorse/ObstacleNode.h"
#include "sprites/PhysicsColouredNode.h"

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

class ColouredNode;


// Where the obstacles of a ledge stand. The values are fixed.
enum ObstaclePosition {
    // All along the top edge; the ledge's width is recomputed around them.
    ObstaclePositionSpread = 0,
    // The first obstacle only, centred on the top edge.
    ObstaclePositionCentre = 1,
    // The first obstacle only, at the left end of the top edge.
    ObstaclePositionLeft = 2,
    // The first obstacle only, at the right end of the top edge.
    ObstaclePositionRight = 3,
};

inline constexpr char kRockFallAnimation[] = "HobbyHorseJumping/RockFall";

// One ledge of ground or a tunnel ceiling: a solid block, a ledge showing a
// rock face and a lighter strip along its top edge, with obstacles standing
// on it.
class SurfaceNode : public PhysicsColouredNode {
public:
    // Height of the top-edge strip, which straddles the top edge.
    static constexpr float kTopEdgeHeight = 50;
    static constexpr int kObstacleZOrder = 10;

    // width is the ledge's width, or for spread obstacles the spacing unit
    // (see init). Nothing when the node cannot be made.
    static SurfaceNode* create(float width, float height, engine::Array<ObstacleNode>* obstacles,
                               ObstaclePosition position, bool withTopEdge);

    virtual engine::Array<ObstacleNode>* getObstacles() const { return obstacles_; }
    virtual void setObstacles(engine::Array<ObstacleNode>* obstacles) { obstacles_ = obstacles; }
    virtual ObstaclePosition getObstaclePosition() const { return obstaclePosition_; }
    virtual void setObstaclePosition(ObstaclePosition position) { obstaclePosition_ = position; }
    // Set on a tunnel's floor: a rider landing here runs in the tunnel.
    virtual bool getHasRoof() const { return hasRoof_; }
    virtual void setHasRoof(bool hasRoof) { hasRoof_ = hasRoof; }

    ColouredNode* getTopEdge() const { return topEdge_; }
    // The copies of the rock picture over a ledge; none on a ceiling or
    // without the picture.
    engine::Node* getRockFace() const { return rockFace_; }

    // Rocks crumble from the top-left corner (a perfect landing).
    void playRockFallAnimation();

    // The rock face follows the size, the top-edge strip the width.
    void setContentSize(const engine::Size& size) override;

protected:
    SurfaceNode() = default;
    bool init(float width, float height, engine::Array<ObstacleNode>* obstacles, ObstaclePosition position,
              bool withTopEdge);

private:
    void layOutRockFace();

    engine::RefPtr<engine::Array<ObstacleNode>> obstacles_;
    ObstaclePosition obstaclePosition_ = ObstaclePositionSpread;
    bool hasRoof_ = false;
    engine::RefPtr<ColouredNode> topEdge_;
    engine::RefPtr<engine::Node> rockFace_;
    engine::RefPtr<engine::Texture2D> rockTexture_;
};
