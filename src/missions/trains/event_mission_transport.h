#pragma once

#include "engine/scene/component.h"
#include "world/map_type.h"

#include <optional>

namespace haulton {

class EventMissionCargo;

// The four places of one slot's track.
struct TransportPoints {
    engine::Vec3 pt_start_depart{0}, pt_start_arrive{0}, pt_target_depart{0}, pt_target_arrive{0};
};

// Shows one running event mission: it comes when that starts, has a loaded car for each line that the
// stock covers, and leaves when it is over. Nothing in the game depends on it.
class EventMissionTransport : public engine::Component {
public:
    EventMissionTransport(engine::Node& visibleBody, std::vector<EventMissionCargo*> cars)
        : cargos(std::move(cars)), body(visibleBody) {}

    void init(MapType mapType, std::string slotNum, const TransportPoints& track);
    void arrive();
    void depart();
    void toggleCargos();

    const std::vector<EventMissionCargo*> cargos;

protected:
    void returnToPool();
    void setTargetReached(bool reached);
    bool isLeaving() const { return _target == points.pt_target_depart; }

    std::optional<engine::Vec3> _target;
    bool _targetReached = true;
    float _speed = 0;

private:
    void onEnable() override;
    void update() override { updateAction(); }
    virtual void updateAction() {}

    void reset();
    void leaveEmpty();
    void unloadCargos();
    void showOn(MapType current);

    engine::Node& body;
    MapType map = MapType::Common;
    std::string ID;
    TransportPoints points;
};

// Runs along its own x axis, and never turns.
class Train : public EventMissionTransport {
public:
    using EventMissionTransport::EventMissionTransport;

private:
    void updateAction() override;
};

} // namespace haulton
