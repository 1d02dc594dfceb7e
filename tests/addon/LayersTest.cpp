/*
 * Checks how the layer helpers read and change a layer's lock inside a test host whose project
 * holds four layers, one for each mix of hidden and locked. The tests call a helper, then read the
 * flags straight from the project record and count the attribute writes the host saw. The guard
 * tests open a scope in which a locked layer is unlocked and look at the record once the scope has
 * ended, some of them with chosen host calls made to fail. Planned faults are cleared at the end
 * of the set-up, so a test must plan its own in its body.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "HostApp/Application.hpp"
#include "HostRecords.hpp"
#include "LinkedAddOn.hpp"
#include "frame/Layers.hpp"

namespace {

constexpr Int16 kPlain = 1;
constexpr Int16 kHidden = 2;
constexpr Int16 kLocked = 3;
constexpr Int16 kHiddenAndLocked = 4;
constexpr Int16 kUnknown = 99;

using Tests::CallsOf;

class Layers : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>()));
        auto& layers = host_.Project().layers;
        layers = {{kPlain, "Plain", 0},
                  {kHidden, "Hidden", Model::kLayerHidden},
                  {kLocked, "Locked", Model::kLayerLocked},
                  {kHiddenAndLocked, "Both", Model::kLayerHidden | Model::kLayerLocked}};
        Host::Runtime::Get().faults.Clear();
    }

    // Dereferences the lookup unchecked, so pass only layers that the set-up put into the project,
    // not kUnknown.
    UInt16 FlagsOf(Int16 layer) { return host_.Project().FindLayer(layer)->flags; }

    Host::Application host_;
};

struct StateCase {
    Int16 layer;
    bool locked;
    bool usable;
};

TEST_F(Layers, TellLockedFromUsable)
{
    // Usable depends on the hidden flag and not on the lock: kLocked is locked yet usable, kHidden
    // is neither. An unknown layer counts as not locked and not usable.
    for (const StateCase& c :
         {StateCase{kPlain, false, true}, StateCase{kHidden, false, false}, StateCase{kLocked, true, true},
          StateCase{kHiddenAndLocked, true, false}, StateCase{kUnknown, false, false}}) {
        EXPECT_EQ(IsLayerLocked(c.layer), c.locked) << c.layer;
        EXPECT_EQ(IsLayerUsable(c.layer), c.usable) << c.layer;
    }
}

TEST_F(Layers, LockAndUnlockChangeOnlyTheLockAndWriteAlsoWhenNothingChanges)
{
    LockLayer(kHidden);
    EXPECT_EQ(FlagsOf(kHidden), Model::kLayerHidden | Model::kLayerLocked);
    LockLayer(kLocked);
    EXPECT_EQ(FlagsOf(kLocked), Model::kLayerLocked);
    UnlockLayer(kHiddenAndLocked);
    EXPECT_EQ(FlagsOf(kHiddenAndLocked), Model::kLayerHidden);
    UnlockLayer(kPlain);
    EXPECT_EQ(FlagsOf(kPlain), 0);
    // One write for each of the four calls, although locking kLocked and unlocking kPlain left the
    // flags as they were.
    EXPECT_EQ(CallsOf("ACAPI_Attribute_Modify"), 4);
}

TEST_F(Layers, LockAndUnlockWriteNothingWhenTheRecordCannotBeRead)
{
    LockLayer(kUnknown);
    // LockLayer(kUnknown) above used up the first read, so the second is the one UnlockLayer makes
    // for kLocked.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Attribute_Get", 2, APIERR_GENERAL);
    UnlockLayer(kLocked);
    EXPECT_EQ(FlagsOf(kLocked), Model::kLayerLocked);
    EXPECT_EQ(CallsOf("ACAPI_Attribute_Modify"), 0);
}

TEST_F(Layers, TheUnlockGuardHoldsALockedLayerOpenAndLocksItOnEveryWayOut)
{
    bool lockLost = false;
    // With fail set, the exception leaves while the guard is alive, so stack unwinding has to lock
    // the layer again; otherwise the normal end of the scope does.
    const auto changeOnLayer = [&](bool fail) {
        const LayerUnlockGuard unlocked(kLocked, lockLost);
        EXPECT_FALSE(IsLayerLocked(kLocked));
        if (fail)
            throw std::runtime_error("the change failed");
    };
    changeOnLayer(false);
    EXPECT_EQ(FlagsOf(kLocked), Model::kLayerLocked);
    EXPECT_THROW(changeOnLayer(true), std::runtime_error);
    EXPECT_EQ(FlagsOf(kLocked), Model::kLayerLocked);
    EXPECT_FALSE(lockLost);
}

TEST_F(Layers, TheUnlockGuardLeavesAnUnlockedOrUnknownLayerAlone)
{
    bool lockLost = false;
    for (const Int16 layer : {kPlain, kHidden, kUnknown}) {
        // The guard ends with each round, so the write count below covers its start and its end.
        const LayerUnlockGuard unlocked(layer, lockLost);
    }
    EXPECT_FALSE(lockLost);
    EXPECT_EQ(FlagsOf(kPlain), 0);
    EXPECT_EQ(FlagsOf(kHidden), Model::kLayerHidden);
    EXPECT_EQ(CallsOf("ACAPI_Attribute_Modify"), 0);
}

struct RelockFault {
    const char* name;
    const char* service;
    int nth;  // the call of the service that fails, counted from the guard's start

    friend void PrintTo(const RelockFault& fault, std::ostream* out) { *out << fault.name; }
};

class LayerRelock : public Layers, public testing::WithParamInterface<RelockFault> {};

TEST_P(LayerRelock, SurvivesOneFailingHostCall)
{
    Host::Runtime::Get().faults.FailNthCallOf(GetParam().service, GetParam().nth, APIERR_GENERAL);
    bool lockLost = false;
    {
        // The guard's whole life lies in this block, because lockLost and the record are final
        // only after its destructor has run.
        const LayerUnlockGuard unlocked(kLocked, lockLost);
    }
    EXPECT_EQ(FlagsOf(kLocked), Model::kLayerLocked);
    EXPECT_FALSE(lockLost);
}

TEST_F(Layers, TheUnlockGuardSaysWhenTheLockCannotBeWrittenBackAfterTheRetry)
{
    // The first write, the unlock, goes through. The second and later ones fail, so both attempts
    // to lock fail and the layer stays open.
    Host::Runtime::Get().faults.FailFromNthCallOf("ACAPI_Attribute_Modify", 2, APIERR_GENERAL);
    bool lockLost = false;
    {
        const LayerUnlockGuard unlocked(kLocked, lockLost);
    }
    EXPECT_TRUE(lockLost);
    EXPECT_EQ(CallsOf("ACAPI_Attribute_Modify"), 3) << "the unlock, the lock and its retry";
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerRelock,
                         testing::Values(RelockFault{"UnlockRefused", "ACAPI_Attribute_Modify", 1},
                                         RelockFault{"RereadRefused", "ACAPI_Attribute_Get", 2},
                                         RelockFault{"RelockRefusedOnce", "ACAPI_Attribute_Modify", 2}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Layers, TheUnlockGuardRelocksTheLayerAsItIsThen)
{
    {
        // Declared before the guard, so it is destroyed after it and is still there when the guard
        // ends.
        bool lockLost = false;
        const LayerUnlockGuard unlocked(kHiddenAndLocked, lockLost);
        host_.Project().FindLayer(kHiddenAndLocked)->flags = 0;  // the user shows the layer meanwhile
    }
    // The layer began as hidden and locked and was shown meanwhile. Only the lock may come back:
    // writing the flags remembered from the start would hide the layer again.
    EXPECT_EQ(FlagsOf(kHiddenAndLocked), Model::kLayerLocked);
}

}  // namespace
