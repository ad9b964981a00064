#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MemoryStore.h"
#include "SOptions.h"
#include "SRegistry.h"

namespace halvane {
namespace {

using testing::MemoryRegistry;
using testing::StoredValue;
using testing::StoreFault;

const std::string kKey = kOptionsKey;

// Every path out of a read or a write frees its store object and leaves no key open.
void ExpectReleased(const MemoryRegistry& registry) {
    EXPECT_EQ(registry.liveStores, 0);
    EXPECT_EQ(registry.openKeys, 0);
}

TEST(Options, FirstRunCreatesTheEmptyKeyAndSaveEndsIt) {
    MemoryRegistry registry;
    SOptions options(registry.Factory());
    EXPECT_TRUE(options.IsRunFirst()) << "true before anything is read";

    options.Load();
    EXPECT_TRUE(options.IsRunFirst());
    ASSERT_TRUE(registry.HasKey(kKey)) << "reading creates the key";
    EXPECT_TRUE(registry.keys.at(testing::NormalKey(kKey)).empty());
    EXPECT_TRUE(registry.HasKey("Software\\Brevalo")) << "and its parents";

    options.Save();
    const StoredValue* stored = registry.Find(kKey, "RunFirst");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->type, StoredValue::Type::Number);
    EXPECT_EQ(stored->size, 4);
    EXPECT_EQ(stored->number, 0u);

    SOptions next(registry.Factory());
    next.Load();
    EXPECT_FALSE(next.IsRunFirst());
    ExpectReleased(registry);
}

TEST(Options, ReadsAndWritesUnderTheCurrentUserWithTheExactKey) {
    MemoryRegistry registry;
    SOptions options(registry.Factory());
    options.Load();
    options.Save();
    const std::vector<std::string> expected{
        "SetRootKey CurrentUser", "OpenKey Software\\Brevalo\\Halvane\\Options\\ create",
        "ReadBool RunFirst",      "CloseKey",
        "SetRootKey CurrentUser", "OpenKey Software\\Brevalo\\Halvane\\Options\\ create",
        "WriteBool RunFirst 0",   "CloseKey",
    };
    EXPECT_EQ(registry.calls, expected);
    EXPECT_EQ(registry.storesMade, 2) << "one store object per operation";
    ExpectReleased(registry);
}

TEST(Options, StoredValuesOfEveryShape) {
    struct Case {
        const char* name;
        StoredValue value;
        bool runFirst;
    };
    const Case cases[] = {
        {"DWORD 0 means the first run is over", StoredValue::Dword(0), false},
        {"DWORD 1", StoredValue::Dword(1), true},
        {"any non-zero DWORD is true", StoredValue::Dword(5), true},
        {"top bit only", StoredValue::Dword(0x80000000u), true},
        {"a string is the wrong type", StoredValue::String("0"), true},
        {"an empty string", StoredValue::String(""), true},
        {"8 bytes is the wrong size", StoredValue::Number(0, 8), true},
        {"2 bytes is the wrong size", StoredValue::Number(0, 2), true},
    };
    for (const auto& [name, value, runFirst] : cases) {
        SCOPED_TRACE(name);
        MemoryRegistry registry;
        registry.Put(kKey, "RunFirst", value);
        SOptions options(registry.Factory());
        options.Load();
        EXPECT_EQ(options.IsRunFirst(), runFirst);
        ExpectReleased(registry);
    }
}

TEST(Options, SaveStoresFalseWhateverWasRead) {
    MemoryRegistry registry;
    registry.Put(kKey, "RunFirst", StoredValue::Dword(5));
    registry.Put(kKey, "Other", StoredValue::String("kept"));
    SOptions options(registry.Factory());
    options.Load();
    ASSERT_TRUE(options.IsRunFirst());
    options.Save();
    options.Save();
    EXPECT_EQ(registry.Find(kKey, "RunFirst")->number, 0u);
    EXPECT_EQ(registry.Find(kKey, "Other")->text, "kept");
    EXPECT_TRUE(options.IsRunFirst()) << "saving does not change what was read";
}

// The stored value says the first run is over, so only a failure can make Load give true.
TEST(Options, EveryStoreFailureReadsAsTheDefault) {
    struct Case {
        const char* name;
        StoreFault fault;
        bool closesKey;  // the key was opened and must be closed again
    };
    const Case cases[] = {
        {"factory returns null", StoreFault::FactoryReturnsNull, false},
        {"factory throws", StoreFault::FactoryThrows, false},
        {"OpenKey fails", StoreFault::OpenKeyFails, false},
        {"OpenKey throws", StoreFault::OpenKeyThrows, false},
        {"ReadBool throws", StoreFault::ReadThrows, true},
        {"CloseKey throws", StoreFault::CloseKeyThrows, true},
    };
    for (const auto& [name, fault, closesKey] : cases) {
        SCOPED_TRACE(name);
        MemoryRegistry registry;
        registry.Put(kKey, "RunFirst", StoredValue::Dword(0));
        registry.fault = fault;

        SOptions options(registry.Factory());
        EXPECT_NO_THROW(options.Load());
        EXPECT_TRUE(options.IsRunFirst());

        SRegistry helper(registry.Factory());
        bool value = true;
        EXPECT_NO_THROW(value = helper.ReadBool(kKey, "RunFirst", false));
        EXPECT_FALSE(value) << "the caller's default, whichever it is";

        const bool closed = !registry.calls.empty() && registry.calls.back() == "CloseKey";
        EXPECT_EQ(closed, closesKey);
        ExpectReleased(registry);
    }
}

TEST(Options, EveryStoreFailureOnWriteIsSilent) {
    struct Case {
        const char* name;
        StoreFault fault;
        bool reported;  // what WriteBool returns
        bool written;
    };
    const Case cases[] = {
        {"no failure", StoreFault::None, true, true},
        {"factory returns null", StoreFault::FactoryReturnsNull, false, false},
        {"factory throws", StoreFault::FactoryThrows, false, false},
        {"OpenKey fails: nothing written, and not reported", StoreFault::OpenKeyFails, true, false},
        {"OpenKey throws", StoreFault::OpenKeyThrows, false, false},
        {"WriteBool throws", StoreFault::WriteThrows, false, false},
        {"CloseKey throws after the write", StoreFault::CloseKeyThrows, false, true},
    };
    for (const auto& [name, fault, reported, written] : cases) {
        SCOPED_TRACE(name);
        MemoryRegistry registry;
        registry.Put(kKey, "RunFirst", StoredValue::Dword(1));
        registry.fault = fault;

        SRegistry helper(registry.Factory());
        bool result = !reported;
        EXPECT_NO_THROW(result = helper.WriteBool(kKey, "RunFirst", false));
        EXPECT_EQ(result, reported);
        EXPECT_EQ(registry.Find(kKey, "RunFirst")->number, written ? 0u : 1u);
        ExpectReleased(registry);

        SOptions options(registry.Factory());
        EXPECT_NO_THROW(options.Save());
        ExpectReleased(registry);
    }
}

TEST(Options, KeyThatCannotBeCreated) {
    MemoryRegistry registry;
    registry.canCreateKeys = false;
    SOptions options(registry.Factory());
    options.Load();
    EXPECT_TRUE(options.IsRunFirst());
    EXPECT_NO_THROW(options.Save());
    EXPECT_FALSE(registry.HasKey(kKey));
    EXPECT_TRUE(registry.keys.empty()) << "nothing stored anywhere";
    ExpectReleased(registry);

    SOptions again(registry.Factory());
    again.Load();
    EXPECT_TRUE(again.IsRunFirst()) << "the message comes again on every start";
}

}  // namespace
}  // namespace halvane
