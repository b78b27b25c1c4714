#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Applies an eased progress to the target.
using Apply = std::function<void(float progress)>;

/// The state behind a `Tween` or a `Sequence`: something that can be put at any point of its own time. A tween has an
/// `Apply`, and a sequence has steps.
class Timeline {
public:
    struct Step {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    Owner target;
    std::vector<Owner> owners;
    std::string id;
    double duration = 0;  // of one pass
    double delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float timeScale = 1;
    bool isUnscaled = false;
    bool isNested = false;
    std::function<Apply()> begin;
    std::vector<Step> steps;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    explicit Timeline(Owner ofTarget) : target(ofTarget) {}

    bool IsAlive() const;
    bool IsComplete() const { return _isComplete; }
    void Kill() { _isKilled = true; }

    /// From the start of the delay to the end of the last loop; infinite for an endless one.
    double Length() const;

    void Advance(double seconds) { Seek(_time + seconds * timeScale); }
    void Seek(double time);

private:
    void Rewind();
    void Start();
    void ShowLoops(double played);
    void ShowPass(double time);

    Apply _apply;
    double _time = 0;
    double _passTime = 0;
    double _pass = 0;
    bool _hasStarted = false;
    bool _isShowing = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

}  // namespace engine::tween
