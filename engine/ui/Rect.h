#pragma once

#include <concepts>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Place.h"

namespace engine::ui {

/// The rectangle of a UI object, anchored in its parent's. The object's position is the rectangle's pivot, so either
/// may be moved. Children follow a change of size at once, active or not.
class Rect final : public Component {
public:
    /// The rectangle of `object`; throws when it has none.
    static Rect& Of(const SceneObject& object) { return *object.GetComponent<Rect>(); }

    Place Placement() const { return {_anchors, _pivot, AnchoredPosition(), _sizeDelta}; }
    void SetPlacement(const Place& place);

    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 Pivot() const { return _pivot; }
    /// Keeps the anchored position, so the rectangle shifts.
    void SetPivot(Vec2 pivot);

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// The actual size, whatever the anchors.
    void SetSize(Vec2 size);

    /// The bottom left corner, from the lower anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    /// The top right corner, from the upper anchor.
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets({offset, OffsetMax()}); }
    void SetOffsetMax(Vec2 offset) { SetOffsets({OffsetMin(), offset}); }

    /// In the object's own space.
    Bounds2 LocalBounds() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }
    /// The smallest upright box around it.
    Bounds2 WorldBounds() const;
    Vec3 WorldCenter() const { return Object().ToWorld({LocalBounds().Center(), 0}); }
    bool Contains(Vec2 worldPoint) const;

    void Fields(FieldTable& table) override;

private:
    void OnParentChanged(Keep kept) override;
    void SetOffsets(const Bounds2& offsets);
    Bounds2 AnchorBox(const Bounds2& anchors) const;

    Bounds2 _anchors{Anchor::kCenter, Anchor::kCenter};
    Vec2 _pivot = Anchor::kCenter;
    Vec2 _sizeDelta;
    Vec2 _size;
    Vec2 _anchorPoint;  // in the parent's space: where the anchored position is 0
};

/// Names a scene object by itself or by any of its components, so that builders nest without ceremony.
class Node {
public:
    Node(SceneObject& object) : _object(object) {}
    Node(const Component& component) : _object(component.Object()) {}
    template <class T>
    Node(const Ref<T>& ref) : Node(*ref) {}

    SceneObject& operator*() const { return _object; }
    SceneObject* operator->() const { return &_object; }

private:
    SceneObject& _object;
};

/// Gives `object` a rectangle if it has none, and places it.
Rect& SetPlace(Node object, const Place& place);

/// A new UI object, drawn over its earlier siblings.
Rect& AddRect(Node parent, std::string name, const Place& place = Fill());

/// A new UI object with one component.
template <std::derived_from<Component> T>
T& Add(Node parent, std::string name, const Place& place = Fill()) {
    return AddRect(parent, std::move(name), place).Object().AddComponent<T>();
}

/// The base of the components that draw in, or take input from, their object's rectangle.
class Element : public Component {
public:
    /// Throws when the object has none.
    ui::Rect& Rect() const;

private:
    mutable Ref<ui::Rect> _rect;
};

}  // namespace engine::ui
