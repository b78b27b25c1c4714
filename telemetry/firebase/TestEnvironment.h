#pragma once

#include "sdk/core/services/IGlobalService.h"

namespace Kivra {

/// An optional service for a test build that wants every analytics event echoed to the log.
class ITestEnvironment : public IGlobalService<ITestEnvironment> {
public:
    virtual bool IsTestEnvironment() const = 0;
};

namespace TestEnvironment {

inline bool IsTestEnvironment() {
    return ITestEnvironment::Exist() && ITestEnvironment::Global()->IsTestEnvironment();
}

}  // namespace TestEnvironment
}  // namespace Kivra
