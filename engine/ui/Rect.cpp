/*
 * Turns a place in the parent into a size and a local position, and carries changes down to child
 * rectangles. The setters for pivot, size and offsets rebuild a full Place and go through
 * SetPlacement, which keeps the stored fields in step. Moving alone skips it, because children
 * depend only on the local bounds.
 */
#include "engine/ui/Rect.h"

namespace engine::ui {

void Rect::SetPlacement(const Place& place) {
    const Bounds2 before = LocalBounds();
    const Bounds2 box = AnchorBox(place.anchors);
    _anchors = place.anchors;
    _pivot = place.pivot;
    _sizeDelta = place.size;
    _size = box.Size() + _sizeDelta;
    _anchorPoint = box.min + box.Size() * _pivot;
    // Must follow the new anchor point, from which the position is measured.
    SetAnchoredPosition(place.position);

    // A new pivot shifts the local bounds even at the same size, so it reaches the children too.
    if (LocalBounds() == before) return;
    for (const SceneObject& child : Object().Children()) {
        // Placing a child again with its own values keeps its anchored position and size delta
        // while its anchor box is measured afresh. A child without a rectangle ends the chain.
        if (const Ref<Rect> rect = child.GetComponent<Rect>()) rect->SetPlacement(rect->Placement());
    }
}

void Rect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
}

void Rect::SetPivot(Vec2 pivot) {
    SetPlacement({_anchors, pivot, AnchoredPosition(), _sizeDelta});
}

void Rect::SetSize(Vec2 size) {
    // With anchors 300 apart, a wanted width of 200 is stored as -100.
    SetPlacement({_anchors, _pivot, AnchoredPosition(), size - AnchorBox(_anchors).Size()});
}

void Rect::SetOffsets(const Bounds2& offsets) {
    SetPlacement({_anchors, _pivot, offsets.min + offsets.Size() * _pivot, offsets.Size()});
}

Bounds2 Rect::WorldBounds() const {
    const Mat4& toWorld = Object().LocalToWorld();
    // Adds up how far the half sides reach along each world axis: 100 by 20 turned by a quarter
    // reaches 10 across and 50 up.
    const Vec2 reach = (glm::abs(Vec2(toWorld[0]) * _size.x) + glm::abs(Vec2(toWorld[1]) * _size.y)) * 0.5f;
    const Vec2 center = WorldCenter();
    return {center - reach, center + reach};
}

bool Rect::Contains(Vec2 worldPoint) const {
    // The box also rules out a rectangle scaled to 0, which `ToLocal` treats as unscaled.
    return WorldBounds().Contains(worldPoint) && LocalBounds().Contains(Object().ToLocal({worldPoint, 0}));
}

void Rect::Fields(FieldTable& table) {
    table.AddComputed("anchoredPosition", AnchoredPosition());
    table.AddComputed("size", _size);
    table.AddComputed("pivot", _pivot);
}

void Rect::OnParentChanged(Keep kept) {
    const Vec3 position = Object().LocalPosition();
    SetPlacement(Placement());
    // SetPlacement has just moved the object to its old anchored position in the new parent.
    // Putting the local position back keeps the pose, and the anchored position changes instead.
    if (kept == Keep::WorldPose) Object().SetLocalPosition(position);
}

Bounds2 Rect::AnchorBox(const Bounds2& anchors) const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<Rect> parentRect = parent ? parent->GetComponent<Rect>() : nullptr;
    // Without a parent rectangle the anchors fall together at the parent's origin, and the size is
    // the delta alone.
    const Bounds2 outer = parentRect ? parentRect->LocalBounds() : Bounds2{};
    return {outer.min + outer.Size() * anchors.min, outer.min + outer.Size() * anchors.max};
}

Rect& SetPlace(Node object, const Place& place) {
    Rect& rect = object->GetOrAddComponent<Rect>();
    rect.SetPlacement(place);
    return rect;
}

Rect& AddRect(Node parent, std::string name, const Place& place) {
    return SetPlace(parent->AddChild(std::move(name)), place);
}

Rect& Element::Rect() const {
    if (!_rect) _rect = Object().GetComponent<ui::Rect>();
    return *_rect;
}

}  // namespace engine::ui
