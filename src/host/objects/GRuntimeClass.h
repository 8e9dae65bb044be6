// Run-time class descriptors: every object class has one, chained to its base, so that
// IsObject(&X::classX) can test the class and the loader can create objects by name.
#pragma once

class GObject;

struct GRuntimeClass {
  const char* m_lpszClassName;
  const GRuntimeClass* m_pBaseClass;
  GObject* (*m_pfnCreateObject)();  // null for abstract classes

  bool IsDerivedFrom(const GRuntimeClass* base) const;
  GObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
  // The registered class of that name, or null.
  static const GRuntimeClass* FromName(const char* name);
  static void Register(const GRuntimeClass* cls);
};

// Declares the descriptor `classX` and the virtual accessor of class X.
#define VEXA_DECLARE_CLASS(X)                     \
 public:                                          \
  static const GRuntimeClass class##X;            \
  static const GRuntimeClass* StaticClass() { return &class##X; } \
  const GRuntimeClass* GetRuntimeClass() const override;

// Defines the descriptor of a creatable class X derived from B.
#define VEXA_IMPLEMENT_CLASS(X, B)                                                    \
  static GObject* Create##X() { return new X(); }                                     \
  const GRuntimeClass X::class##X = {#X, &B::class##B, &Create##X};                   \
  const GRuntimeClass* X::GetRuntimeClass() const { return &X::class##X; }            \
  static const bool registered##X = (GRuntimeClass::Register(&X::class##X), true);

// Defines the descriptor of an abstract class X derived from B.
#define VEXA_IMPLEMENT_ABSTRACT_CLASS(X, B)                                \
  const GRuntimeClass X::class##X = {#X, &B::class##B, nullptr};           \
  const GRuntimeClass* X::GetRuntimeClass() const { return &X::class##X; } \
  static const bool registered##X = (GRuntimeClass::Register(&X::class##X), true);
