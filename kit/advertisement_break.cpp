#include "bridge/interface_jni.h"
#include "engine/actions.h"
#include "kit/kitchen_scene.h"

namespace kit {

// Called twice: at the end of the build, to start the break, and by the title when the
// break is over.
void KitchenScene::Ads_LoadingCall() {
    if (adsShown == 0) {
        if (requestsInterstitial()) InterfaceJNI::IntertialCall();
        loadingTitle->setVisible(true);
        loadingBackdrop->setVisible(true);
        adsShown = 1;
        TouchEnable(false);
        loadingTitle->setScale(0.0f);
        loadingBackdrop->runAction(eng::sequence(eng::show(), eng::delay(5)));
        loadingTitle->runAction(eng::sequence(eng::show(), eng::scaleTo(1, minScale), eng::delay(4),
                                              eng::call([this] { Ads_LoadingCall(); })));
        loadingTitle->runAction(
            eng::repeatForever(eng::sequence(eng::scaleTo(0.7, minScale, 0.95f * minScale),
                                             eng::scaleTo(0.7, 0.95f * minScale, minScale))));
        return;
    }
    CallAllItem();
    TouchEnable(true);
    loadingTitle->stopAllActions();
    loadingBackdrop->setVisible(false);
    loadingTitle->setVisible(false);
}

}  // namespace kit
