#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named node of the scene with a pose, children and components, all of which it owns.
/// Plain references to it are good for the current frame; keep a `Ref` for longer.
class SceneObject final : public Entity {
public:
    /// A new, active top-level object.
    static SceneObject& Create(std::string name);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top level down, joined by "/".
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Wakes, enables or disables the components at and below this object before it returns.
    void SetActive(bool isActive);

    /// Lets a top-level object outlive scene loads.
    void MakePersistent() { _isPersistent = true; }
    bool IsPersistent() const { return _isPersistent; }

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    /// A new, active last child on this object's layer.
    SceneObject& AddChild(std::string name);
    /// Empty for a top-level object.
    Ref<SceneObject> Parent() const;
    /// Appends this object to the parent's children; an empty parent makes it top-level.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A live view: do not add, move or immediately destroy children while walking it.
    auto Children() const { return _children | std::views::transform(Dereference<SceneObject>); }
    /// A descendant, active or not, by a path such as "Model/Cap".
    Ref<SceneObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);

    /// On an active object the component wakes up and is enabled inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// A live view, like `Children`.
    auto Components() const { return _components | std::views::transform(Dereference<Component>); }

    /// `T` may be a base class or an interface, here and in the searches below.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// On this object or its nearest ancestor that has one, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// The first on this object or below it, depth first. `Inactive::Skip` passes over children that are switched off.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->IsSearched(inactive)) found = (*child)->GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (Component* component : CollectComponents(inactive)) {
            if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        return found;
    }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    /// The pose in the world. Where a world pose is set or kept under an ancestor scaled to 0, that scale counts as
    /// 1, so the object stands right once the ancestor has grown back.
    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The lengths of the local axes in the world.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Changes whenever `LocalToWorld` may have, so that a cache can tell that it is still good.
    std::uint32_t PoseVersion() const;

private:
    friend class SceneGraph;

    explicit SceneObject(std::string name);

    template <class T>
    static T& Dereference(const std::unique_ptr<T>& owned) {
        return *owned;
    }

    bool IsSearched(Inactive inactive) const { return _isActiveSelf || inactive == Inactive::Include; }
    std::vector<Component*> CollectComponents(Inactive inactive) const;
    void CollectComponents(Inactive inactive, std::vector<Component*>& found) const;
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    /// Moves the object without running any life-cycle step.
    void MoveUnder(SceneObject& parent, Keep kept = Keep::LocalPose);
    /// Brings the subtree's activity in line with its parent's and runs the steps that follow from that.
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void ExpireSubtree();

    void KeepWorldPoseUnder(const SceneObject& parent);
    Mat4 UncollapsedLocalToWorld() const;
    void InvalidatePose();

    std::string _name;
    SceneObject* _parent = nullptr;  // a hidden root for a top-level object; null for the roots and the destroyed
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isPoseStale = true;  // if so, it is stale for every descendant too
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isPersistent = false;
    bool _isBeingDestroyed = false;
};

/// Destroys an object with all below it, or one component, at the end of the frame. An empty reference is ignored.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);

/// The same at once. The memory still lasts to the frame's end, so a running member function may finish.
void DestroyImmediately(Ref<SceneObject> object);
void DestroyImmediately(Ref<Component> component);

}  // namespace engine
