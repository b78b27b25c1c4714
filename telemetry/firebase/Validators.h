#pragma once

#include "sdk/core/console/IValidator.h"
#include "telemetry/firebase/AntiCheat.h"
#include "telemetry/firebase/IFirebaseTracking.h"
#include "telemetry/firebase/IRemoteConfig.h"

namespace Kivra {

using AntiCheatValidator = IValidatorService<IAntiCheat, EValidatorLevel::Warning>;
using FirebaseTrackingValidator = IValidatorService<IFirebaseTracking, EValidatorLevel::Error>;
using RemoteConfigValidator = IValidatorService<IRemoteConfig, EValidatorLevel::Error>;

}  // namespace Kivra
