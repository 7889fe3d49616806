#pragma once

#include "engine/base/Callback.h"

// The callback of message boxes, pop-ups, dialogs and rich-text links: a target and its member function
// taking `void*` and answering bool; it keeps its target alive until it is dropped.
//
//   CommonCallBack done(this, &CGMyLayer::onClosed);   // bool CGMyLayer::onClosed(void*)
//   done.invoke(nullptr);
using CommonCallBack = zivo::Callback<void*>;
