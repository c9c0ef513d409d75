#pragma once

namespace eng {

// The platform's view of the game: lifecycle handlers, called on the main thread.
class Application {
  public:
    virtual ~Application() = default;
    // Graphics context attributes, asked for before the view is made.
    struct ContextAttributes {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
    };
    virtual ContextAttributes contextAttributes() const { return {}; }
    virtual bool onLaunchFinished() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace eng
