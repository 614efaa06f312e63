// The values that hold a reference to an object.

#include <atomic>

#include "qelmar/host_ref.h"
#include "qelmar/object_factory.h"
#include "runtime/host_services.h"
#include "runtime/values/value_class.h"

namespace qelmar {
namespace {

// Counts through the object's own operations. Release takes the pointer into a temporary owner and
// resets it, which gives up one reference.
template <class Face>
struct CountsByOperations {
    using Object = Face;
    static void AddRef(Face* object) { Operation<Face, Face::kAddRef, void()>()(object); }
    static void Release(Face* object) { Adopt(object).Reset(); }
};

// Raises the count directly in the object, atomically, but leaves the lowering to
// ReleaseModuleObject.
struct CountsInPlace {
    using Object = IModuleObject;
    static void AddRef(Object* object) { ++std::atomic_ref(object->references); }
    static void Release(Object* object) { ReleaseModuleObject(object); }
};

struct DeletesAtZero : CountsInPlace {
    static void Release(Object* object) {
        // The decrement answers the new count in one atomic step, so only one of several threads
        // can see 0 and delete.
        if (--std::atomic_ref(object->references) == 0) DeleteModuleObject(object, 1);
    }
};

// The payload is one pointer, and the value owns one reference to the object unless the pointer is
// null. `Counting` decides how references are taken and given up.
template <class Counting>
class ObjectClass : public ValueClass {
public:
    using Object = typename Counting::Object;

    // Leaves a null pointer behind, so destroying twice releases once.
    void Destroy(Value& self) const override { SetFromValue(self, nullptr); }
    Bytes Stored(const Value& self) const override { return ByteView{self.payload, sizeof(Object*)}; }

    void SetFromValue(Value& self, const void* pointer) const override {
        Object* object = nullptr;
        // `pointer` is the address of an object pointer, not the object. Null, or a null pointer
        // found there, empties the value.
        if (pointer) std::memcpy(&object, pointer, sizeof object);
        // The new reference is taken before the old one is given up. When the same object is set
        // again with a count of 1, it goes to 2 and back to 1, where the other order would reach 0
        // and lose it.
        if (object) Counting::AddRef(object);
        Object* old = self.Load<Object*>();
        self.Store(object);
        if (old) Counting::Release(old);
    }
};

using CountedClass = ObjectClass<CountsByOperations<ICountedObject>>;

class FlaglessClass : public CountedClass {
public:
    bool CopiesFlags() const override { return false; }
};

// The object stays the same for the life of the value: it is the object that takes new contents.
class FactoryObjectClass : public ValueClass {
public:
    void Initialise(Value& self) const override {
        // Without a factory nothing is stored, which is why the methods below test the pointer
        // before they use the object.
        if (IObjectFactory* factory = Host().objectFactory) self.Store(object_factory::pMakeValueObject(factory));
    }

    void Destroy(Value& self) const override {
        // The reference is given up at the end of the scope, when the value no longer points to
        // the object.
        const auto released = Adopt(self.Load<IValueObject*>());
        self.Store<IValueObject*>(nullptr);
    }

    Bytes Stored(const Value& self) const override { return ByteView{self.payload, sizeof(IValueObject*)}; }
    Bytes Data(const Value&) const override { return {}; }
    ERuntimeStatus NoSuchForm() const override { return ERuntimeStatus::WrongType; }

    ERuntimeStatus ReadStored(const Value& self, void* out) const override {
        // The caller receives a reference of its own and has to release it.
        if (auto* object = self.Load<IValueObject*>()) CountsByOperations<IValueObject>::AddRef(object);
        return ValueClass::ReadStored(self, out);
    }

    void SetFromValue(Value& self, const void* value) const override {
        // A value without an object ignores the new contents.
        if (auto* object = self.Load<IValueObject*>()) value_object::Assign(object, value);
    }
};

}  // namespace

// Types that count in the same way share one class object. Null means that the type is not an
// object type known here.
const ValueClass* FindObjectClass(ValueType type) {
    switch (type) {
        case ValueType::ModuleObject30:
        case ValueType::ModuleObject50:
        case ValueType::ModuleObject65: return &kThe<ObjectClass<CountsInPlace>>;
        case ValueType::ModuleObject167: return &kThe<ObjectClass<DeletesAtZero>>;
        case ValueType::QueriedObject: return &kThe<ObjectClass<CountsByOperations<IQueriedObject>>>;
        case ValueType::Object:
        case ValueType::Object124:
        case ValueType::Object143: return &kThe<CountedClass>;
        case ValueType::Object108:
        case ValueType::Object135:
        case ValueType::Object136:
        case ValueType::Object141:
        case ValueType::Object142:
        case ValueType::Object166: return &kThe<FlaglessClass>;
        case ValueType::FactoryObject: return &kThe<FactoryObjectClass>;
        default: return nullptr;
    }
}

}  // namespace qelmar
