/*
 * Tests how SOptions keeps its first-run flag, and how SRegistry reports failures, against a
 * registry held in memory. Each test makes a MemoryRegistry, may put values, a fault or a refusal
 * to create keys into it, and then runs Load, Save or the helper's calls. It checks the flag, the
 * stored values or both. The flag is true by default and only a stored DWORD of 0 turns it false,
 * so tests often store 0 to tell a real read from the default. The registry is declared before the
 * objects that use its factory, because they reach it by address.
 */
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
    // Often called while the SOptions object is still alive, so it also shows that the object
    // holds no store between calls.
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
    // Load opens the key with leave to create it but writes no value. The map holds keys without
    // trailing backslashes, so a direct lookup needs NormalKey.
    EXPECT_TRUE(registry.keys.at(testing::NormalKey(kKey)).empty());
    EXPECT_TRUE(registry.HasKey("Software\\Brevalo")) << "and its parents";

    options.Save();
    const StoredValue* stored = registry.Find(kKey, "RunFirst");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->type, StoredValue::Type::Number);
    EXPECT_EQ(stored->size, 4);
    EXPECT_EQ(stored->number, 0u);

    // A second object on the same registry plays the next start of the program: it must find the 0
    // that Save left.
    SOptions next(registry.Factory());
    next.Load();
    EXPECT_FALSE(next.IsRunFirst());
    ExpectReleased(registry);
}

// Where the option lives is what every earlier version left behind, so the key and the name are
// written out here rather than taken from the code.
TEST(Options, ReadsOnlyItsOwnKeyAndName) {
    struct Case {
        const char* name;
        const char* key;
        const char* valueName;
        bool runFirst;
    };
    // Every row stores 0, so a read from the wrong place would give false where the default true
    // is expected.
    const Case cases[] = {
        {"its own key and name", "Software\\Brevalo\\Halvane\\Options", "RunFirst", false},
        {"the key's parent", "Software\\Brevalo\\Halvane", "RunFirst", true},
        {"another product's key", "Software\\Brevalo\\Calculator\\Options", "RunFirst", true},
        {"a key below its own", "Software\\Brevalo\\Halvane\\Options\\Old", "RunFirst", true},
        {"another name in its key", "Software\\Brevalo\\Halvane\\Options", "FirstRun", true},
    };
    for (const auto& [name, key, valueName, runFirst] : cases) {
        SCOPED_TRACE(name);
        MemoryRegistry registry;
        registry.Put(key, valueName, StoredValue::Dword(0));
        SOptions options(registry.Factory());
        options.Load();
        EXPECT_EQ(options.IsRunFirst(), runFirst);
        ExpectReleased(registry);
    }
}

TEST(Options, SavesUnderItsOwnKeyAndNameOnly) {
    MemoryRegistry registry;
    SOptions options(registry.Factory());
    options.Save();
    const StoredValue* stored = registry.Find("Software\\Brevalo\\Halvane\\Options", "RunFirst");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->number, 0u);
    EXPECT_EQ(registry.keys.at("Software\\Brevalo\\Halvane\\Options").size(), 1u)
        << "no other value written";
    // Creating the key also creates its parents, so other keys may exist here but must be empty.
    for (const auto& [key, values] : registry.keys) {
        if (key != "Software\\Brevalo\\Halvane\\Options") {
            EXPECT_TRUE(values.empty()) << key << ": only the options' key holds a value";
        }
    }
    ExpectReleased(registry);
}

// A store object is made for each read or write: one that failed is asked afresh next time, and
// what it did not write is read as it was.
TEST(Options, AFailedStoreIsAskedAgainNextTime) {
    for (const StoreFault fault : {StoreFault::FactoryReturnsNull, StoreFault::FactoryThrows,
                                   StoreFault::OpenKeyFails, StoreFault::ReadThrows}) {
        // The enum has no text form for the trace, so its number is shown.
        SCOPED_TRACE(static_cast<int>(fault));
        MemoryRegistry registry;
        registry.Put(kKey, "RunFirst", StoredValue::Dword(0));
        SOptions options(registry.Factory());
        // Set after the factory was handed over; the fault is looked at when a store is made or
        // used, so it takes effect on the next Load.
        registry.fault = fault;
        options.Load();
        EXPECT_TRUE(options.IsRunFirst()) << "the default while the store fails";
        registry.fault = StoreFault::None;
        options.Load();
        EXPECT_FALSE(options.IsRunFirst()) << "the stored value once it works again";
        ExpectReleased(registry);
    }
}

TEST(Options, StoredValuesOfEveryShape) {
    struct Case {
        const char* name;
        StoredValue value;
        bool runFirst;
    };
    // The rows of a wrong type or size all carry the number 0, so taking them for a DWORD would
    // give false. True shows that they were refused and the default used.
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

// Starts from 5, which loads as true, so the 0 found afterwards must come from Save. A second Save
// changes nothing more, and the other value in the key is left alone.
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
    };
    const Case cases[] = {
        {"factory returns null", StoreFault::FactoryReturnsNull},
        {"factory throws", StoreFault::FactoryThrows},
        {"OpenKey fails", StoreFault::OpenKeyFails},
        {"OpenKey throws", StoreFault::OpenKeyThrows},
        {"ReadBool throws", StoreFault::ReadThrows},
        {"CloseKey throws", StoreFault::CloseKeyThrows},
    };
    // With CloseKey throwing, the 0 has already been read when the failure comes, and the default
    // still wins over it.
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        MemoryRegistry registry;
        registry.Put(kKey, "RunFirst", StoredValue::Dword(0));
        registry.fault = fault;

        SOptions options(registry.Factory());
        EXPECT_NO_THROW(options.Load());
        EXPECT_TRUE(options.IsRunFirst());

        SRegistry helper(registry.Factory());
        // Starts as the opposite of the default passed below, so false can only come from the
        // call's own result.
        bool value = true;
        EXPECT_NO_THROW(value = helper.ReadBool(kKey, "RunFirst", false));
        EXPECT_FALSE(value) << "the caller's default, whichever it is";

        EXPECT_EQ(registry.Find(kKey, "RunFirst")->number, 0u) << "a failed read writes nothing";
        EXPECT_EQ(registry.keys.at(testing::NormalKey(kKey)).size(), 1u);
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
        // Starts at 1 while the test writes false, so a stored 0 proves that the write went
        // through.
        registry.Put(kKey, "RunFirst", StoredValue::Dword(1));
        registry.fault = fault;

        SRegistry helper(registry.Factory());
        // Starts as the opposite of the expected result, so a call that threw before assigning
        // could not pass.
        bool result = !reported;
        EXPECT_NO_THROW(result = helper.WriteBool(kKey, "RunFirst", false));
        // The result tells whether something threw, not whether the value was stored: a refused
        // OpenKey gives true with nothing written, and a throwing CloseKey gives false after the
        // write.
        EXPECT_EQ(result, reported);
        EXPECT_EQ(registry.Find(kKey, "RunFirst")->number, written ? 0u : 1u);
        ExpectReleased(registry);

        // Save runs under the same fault; it must neither throw nor leave a store or key behind.
        SOptions options(registry.Factory());
        EXPECT_NO_THROW(options.Save());
        ExpectReleased(registry);
    }
}

TEST(Options, KeyThatCannotBeCreated) {
    MemoryRegistry registry;
    // With no key present and none to be created, OpenKey returns false for both Load and Save,
    // without an exception.
    registry.canCreateKeys = false;
    SOptions options(registry.Factory());
    options.Load();
    EXPECT_TRUE(options.IsRunFirst());
    EXPECT_NO_THROW(options.Save());
    EXPECT_FALSE(registry.HasKey(kKey));
    EXPECT_TRUE(registry.keys.empty()) << "nothing stored anywhere";
    ExpectReleased(registry);

    // Since Save could store nothing, a new object finds no value and falls back to true.
    SOptions again(registry.Factory());
    again.Load();
    EXPECT_TRUE(again.IsRunFirst()) << "the message comes again on every start";
}

}  // namespace
}  // namespace halvane
