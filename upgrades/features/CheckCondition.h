/*
 * Declares a condition that looks up one flag by id and lets go of its service as soon as the flag
 * is found set.
 */
#pragma once
// Met when a check flag is set.
#include "core/saves/CheckId.h"
#include "upgrades/features/FeatureCondition.h"
#include "upgrades/features/ISetChecksService.h"

namespace zorez::conditions {

class CheckCondition : public features::FeatureCondition, public checks::ISetChecksService {
public:
    explicit CheckCondition(checks::CheckId id) : _id(id) {}

    checks::CheckId Id() const { return _id; }
    std::string GetDescription() const override { return "???"; }
    void SetService(checks::ChecksService& service) override;

protected:
    void OnDispose() override;

private:
    void Test();

    checks::CheckId _id;
    // Null before SetService and after OnDispose. Test dereferences it without a check, so it may
    // run only in between.
    checks::ChecksService* _service = nullptr;
    engine::ListenerId _changed = 0;
};

}  // namespace zorez::conditions
