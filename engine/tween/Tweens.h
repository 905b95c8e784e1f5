#pragma once
// Making tweens and sequences, the shortcuts screens use, and the package's
// start-up settings. See Tween.h for how tweens run.
//
//   Tweens::Fade(background, 0.5f, 0.5f);
//   Tweens::Scale(panel, 1.f, 0.5f).SetEase(Ease::InOutBounce).SetUpdate(true);
//   auto s = Tweens::Sequence();
//   s.AppendInterval(2).Append(Tweens::Fade(greetings, 1, 1)).InsertCallback(15, [] {...});

#include <functional>

#include "engine/core/Types.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;

enum class LogBehaviour { Default, Verbose, ErrorsOnly };

class Tweens {
public:
    struct Settings {
        // Accepted for the start-up call's sake: tweens are never reused, so
        // a handle to a finished tween stays inactive for good.
        bool recycleAllByDefault = false;
        // A failing callback or setter, or a destroyed target, kills the
        // tween with a warning (safe mode) or an error (without); play goes
        // on either way.
        bool useSafeMode = true;
        LogBehaviour logBehaviour = LogBehaviour::ErrorsOnly;
    };
    static void Init(bool recycleAllByDefault = false, bool useSafeMode = true,
                     LogBehaviour logBehaviour = LogBehaviour::ErrorsOnly);
    static const Settings& settings();

    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end,
                          float duration);
    static TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set,
                          Vector2 end, float duration);
    static TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set,
                          Vector3 end, float duration);
    static TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                          float duration);
    static TweenSequence Sequence();

    // Shortcuts; the tween's target is the element or transform.
    static TweenHandle Fade(Image* image, float alpha, float duration);
    static TweenHandle Fade(Text* text, float alpha, float duration);
    static TweenHandle Fade(CanvasGroup* group, float alpha, float duration);
    static TweenHandle Scale(Transform* transform, Vector3 scale, float duration);
    static TweenHandle Scale(Transform* transform, float scale, float duration);
    static TweenHandle Move(Transform* transform, Vector3 position, float duration);
    static TweenHandle LocalMove(Transform* transform, Vector3 position, float duration);
    static TweenHandle AnchorMove(RectTransform* rect, Vector2 anchoredPosition, float duration);
    // Shakes the anchored position: about `vibrato` shakes a second, each
    // `strength` pixels from the start in a direction at most `randomness`
    // degrees off the reverse of the last; `fadeOut` shrinks them to nothing
    // by the end, `snapping` keeps whole pixels. It ends where it began.
    static TweenHandle ShakeAnchor(RectTransform* rect, float duration, float strength = 100,
                                   int vibrato = 10, float randomness = 90, bool snapping = false,
                                   bool fadeOut = true);

    // Ends the tweens of a target (tweens inside sequences excepted);
    // returns how many.
    static int Kill(const void* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static int TotalActiveTweens();
};

}  // namespace engine
