/*
 * Maintains the tree of objects: ownership through `_children`, back pointers through `_parent`,
 * and the activity that flows down from the roots. Moving an object transfers its owning pointer
 * with `Detach` and `MoveUnder`, which leave activity alone; `RefreshActivity` then updates the
 * flags and reconciles the affected components. Destruction requests are passed on to the scene
 * graph, either queued or carried out at once.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneGraph.h"

namespace engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return SceneGraph::Current().RootForNewObjects().AddChild(std::move(name));
}

std::string SceneObject::Path() const {
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool isActive) {
    if (_isActiveSelf == isActive) return;
    _isActiveSelf = isActive;
    RefreshActivity();
}

void SceneObject::SetLayerRecursively(int layer) {
    _layer = layer;
    for (SceneObject& child : Children()) child.SetLayerRecursively(layer);
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    // A new child is switched on and has no components, so copying the flag is enough and nothing
    // needs reconciling.
    child._isActiveInHierarchy = _isActiveInHierarchy;
    return child;
}

Ref<SceneObject> SceneObject::Parent() const {
    // Hides the graph's roots from callers, which also ends the recursion in `Path` at the
    // top-level object.
    return _parent && !SceneGraph::Current().IsRoot(*_parent) ? _parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject& target = parent ? *parent : SceneGraph::Current().RootForNewObjects();
    // Objects without a parent are the roots and those already detached; neither may be moved.
    if (&target == _parent || _isBeingDestroyed || !_parent) return;
    // Checked before anything changes. A cycle would cut the subtree off from its root and make
    // the upward recursions endless.
    if (target.IsInside(*this)) throw std::logic_error("'" + Path() + "' cannot become a child of itself.");
    if (keep == Keep::WorldPose) KeepWorldPoseUnder(target);
    MoveUnder(target, keep);
    RefreshActivity();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

// Takes one name per call: "Model/Cap" looks for "Model" here, then for "Cap" below it. The first
// child with a matching name decides; later siblings of that name are not tried.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject& child : Children()) {
        if (child._name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child.Find(path.substr(slash + 1));
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    // Rotating shifts the objects in between by one and keeps their order. In [A, B, C, D], moving
    // A to 2 gives [B, C, A, D], and moving D to 1 gives [A, D, B, C].
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

std::vector<Component*> SceneObject::CollectComponents(Inactive inactive) const {
    std::vector<Component*> found;
    CollectComponents(inactive, found);
    return found;
}

// Parents come before children. The starting object is not tested itself, so its components are
// included even when it is switched off.
void SceneObject::CollectComponents(Inactive inactive, std::vector<Component*>& found) const {
    for (Component& component : Components()) found.push_back(&component);
    for (const SceneObject& child : Children()) {
        if (child.IsSearched(inactive)) child.CollectComponents(inactive, found);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set and the component stored before `Reconcile`, which may run steps that look
    // for either.
    component->_object = this;
    _components.emplace_back(std::move(component))->Reconcile();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Ownership is taken out before the erase, which would otherwise delete the object. The caller
    // must make sure that there is a parent.
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

void SceneObject::MoveUnder(SceneObject& parent, Keep kept) {
    parent._children.push_back(Detach());
    _parent = &parent;
    InvalidatePose();
    for (Component& component : Components()) component.OnParentChanged(kept);
}

void SceneObject::RefreshActivity() {
    // All flags change before any step runs, so that a step sees the whole subtree in its new state.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected) component->Reconcile();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    // An object is active when it is switched on, not being destroyed, and its parent is active.
    // If the result is unchanged, the subtree is already right, since it depends on nothing else
    // above it.
    const bool isActive = _isActiveSelf && !_isBeingDestroyed && _parent && _parent->_isActiveInHierarchy;
    if (isActive == _isActiveInHierarchy) return;
    _isActiveInHierarchy = isActive;
    for (Component& component : Components()) affected.push_back(&component);
    for (SceneObject& child : Children()) child.PropagateActivity(affected);
}

void SceneObject::ExpireSubtree() {
    Expire();
    for (Component& component : Components()) component.Expire();
    for (SceneObject& child : Children()) child.ExpireSubtree();
}

void Destroy(Ref<SceneObject> object) {
    SceneGraph::Current().DestroyLater(object);
}

void Destroy(Ref<Component> component) {
    SceneGraph::Current().DestroyLater(component);
}

void DestroyImmediately(Ref<SceneObject> object) {
    if (object) SceneGraph::Current().DestroyNow(*object);
}

void DestroyImmediately(Ref<Component> component) {
    if (component) SceneGraph::Current().DestroyNow(*component);
}

}  // namespace engine
