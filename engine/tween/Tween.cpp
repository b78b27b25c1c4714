/*
 * Keeps a list of playing timelines, fed by `Animate` and the `Sequence` constructor, and advances
 * them from `Update`. Handles only point at a shared timeline, so settings and kills take effect
 * through any copy. Adding a tween to a sequence marks it as nested: `Update` then drops it from
 * the list, and the sequence seeks it as one of its steps. A kill only marks the timeline; its
 * entry goes at the end of `Update`.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace engine::tween {
namespace {

struct Playing {
    std::shared_ptr<Timeline> timeline;
    std::int64_t firstFrame;
};

PerRun<std::vector<Playing>> playing;

Tween Play(std::shared_ptr<Timeline> timeline) {
    // Counting from the next frame leaves the caller the rest of this one to chain settings or add
    // the tween to a sequence.
    playing->push_back({timeline, Time::FrameCount() + 1});
    return Tween(std::move(timeline));
}

bool IsUnderWay(const Timeline& timeline) {
    return timeline.IsAlive() && !timeline.IsComplete();
}

template <class Visit>
void VisitWithSteps(Timeline& timeline, const Visit& visit) {
    if (!timeline.IsAlive()) return;
    visit(timeline);
    for (const Timeline::Step& step : timeline.steps) VisitWithSteps(*step.timeline, visit);
}

template <class Visit>
void VisitAll(const Visit& visit) {
    for (const Playing& each : *playing) {
        // A nested tween stays listed until the next `Update`; it is reached through its sequence
        // instead, so that it is not visited twice.
        if (!each.timeline->isNested) VisitWithSteps(*each.timeline, visit);
    }
}

}  // namespace

template <class Member, class Value>
Tween Tween::With(Member Timeline::* member, Value value) const {
    if (_timeline) (*_timeline).*member = std::move(value);
    return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
    return With(&Timeline::ease, ease);
}

Tween Tween::Delay(float seconds) const {
    return With(&Timeline::delay, std::max(seconds, 0.0f));
}

Tween Tween::Loops(int count, Loop loop) const {
    return With(&Timeline::loops, count < 0 ? kForever : std::max(count, 1)).With(&Timeline::loop, loop);
}

Tween Tween::Unscaled(bool isUnscaled) const {
    return With(&Timeline::isUnscaled, isUnscaled);
}

Tween Tween::TimeScale(float scale) const {
    return With(&Timeline::timeScale, scale);
}

Tween Tween::Id(std::string id) const {
    return With(&Timeline::id, std::move(id));
}

Tween Tween::BindTo(Owner owner) const {
    if (_timeline) _timeline->owners.push_back(owner);
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With(&Timeline::onStart, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With(&Timeline::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(&Timeline::onComplete, std::move(callback));
}

bool Tween::IsPlaying() const {
    return _timeline && IsUnderWay(*_timeline);
}

void Tween::Kill() const {
    if (_timeline) _timeline->Kill();
}

void Tween::Complete() const {
    if (!IsPlaying()) return;
    const auto timeline = _timeline;  // the callback may reassign this handle
    // Seeking to the end also starts a tween that is still in its delay, so its start callback
    // runs before the completion one.
    std::isinf(timeline->Length()) ? timeline->Kill() : timeline->Seek(timeline->Length());
}

Tween::Awaiter Tween::operator co_await() const {
    return Awaiter(*this);
}

Sequence::Sequence(Owner target) : Tween(Play(std::make_shared<Timeline>(target))) {}

Sequence& Sequence::Append(const Tween& tween) {
    // The duration so far is the end of the latest step. After appending 1 s and then 2 s, a
    // `Join` of 3 s starts at 1 with the second one, and the duration grows from 3 to 4.
    _lastAppendStart = _timeline->duration;
    return AddStep(_lastAppendStart, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return AddStep(_lastAppendStart, tween);
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    return AddStep(atSeconds, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Append(Animate(_timeline->target, seconds, {}));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A step with no length: the callback runs as its completion when the sequence reaches this
    // point.
    return Append(Animate(_timeline->target, 0, {}).OnComplete(std::move(callback)));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    return Insert(atSeconds, Animate(_timeline->target, 0, {}).OnComplete(std::move(callback)));
}

Sequence& Sequence::AddStep(double start, const Tween& tween) {
    if (!tween._timeline) return *this;
    // Its infinite length would make the sequence's duration infinite too, and nothing could
    // follow it.
    if (tween._timeline->loops == kForever) throw std::logic_error("An endless tween cannot be part of a sequence.");
    tween._timeline->isNested = true;
    auto& steps = _timeline->steps;
    // The upper bound places a step after those with the same start, so equal starts play forward
    // in the order they were added.
    steps.insert(std::ranges::upper_bound(steps, start, {}, &Timeline::Step::start), {start, tween._timeline});
    // The length, with delay and loops, is read once here; changing them on the tween later does
    // not move the sequence's end.
    _timeline->duration = std::max(_timeline->duration, start + tween._timeline->Length());
    return *this;
}

Tween Animate(Owner target, float seconds, std::function<Apply()> begin) {
    auto timeline = std::make_shared<Timeline>(target);
    timeline->duration = std::max(seconds, 0.0f);
    timeline->begin = std::move(begin);
    return Play(std::move(timeline));
}

void Kill(Owner target) {
    VisitAll([&](Timeline& timeline) {
        if (timeline.target == target) timeline.Kill();
    });
}

void KillById(std::string_view id) {
    VisitAll([&](Timeline& timeline) {
        // Without this test, an empty id would match every tween that was given none.
        if (!id.empty() && timeline.id == id) timeline.Kill();
    });
}

bool IsTweening(Owner target) {
    bool isTweening = false;
    VisitAll([&](const Timeline& timeline) { isTweening |= timeline.target == target && IsUnderWay(timeline); });
    return isTweening;
}

void Update() {
    auto& all = *playing;
    const auto playsByItself = [](const Playing& each) {
        return !each.timeline->isNested && IsUnderWay(*each.timeline);
    };
    // By index, since a callback may start further tweens.
    for (std::size_t i = 0; i < all.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (!playsByItself(all[i]) || Time::FrameCount() < all[i].firstFrame) continue;
        // Refers to the timeline itself, which stays put when a callback adds tweens and the list
        // reallocates.
        Timeline& timeline = *all[i].timeline;
        timeline.Advance(timeline.isUnscaled ? Time::RealDelta() : Time::Delta());
    }
    // Erased only after the loop, so that the indices hold while callbacks run.
    std::erase_if(all, std::not_fn(playsByItself));
}

}  // namespace engine::tween
