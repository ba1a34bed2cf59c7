#pragma once

#include <string>
#include <string_view>

#include "platform/content/content_error.hpp"
#include "platform/content/json.hpp"

namespace tresses {

class Object;

/// How a `T` is read from and written to JSON. Specialise it with
/// `static void Read(const Reader&, T&)` and `static Json Write(const T&)`.
template <class T>
struct Codec;

/// What all the values of one document have in common.
struct ReadContext {
  std::string_view file;
  std::string_view field;    ///< where the outermost value stands in the file
  Object* holder = nullptr;  ///< the scene object whose component is being read; links start from it
  bool lenient = false;      ///< for saves: unknown members are ignored, and null leaves the default
};

/// A JSON value that knows where it stands, so that an error can name its file and field.
/// It refers to its value, context and parent, and must not outlive them.
class Reader {
 public:
  Reader(const Json& value, const ReadContext& context) : _value(value), _context(context) {}

  const Json& Value() const { return _value; }
  const ReadContext& Context() const { return _context; }

  template <class T>
  void Into(T& value) const {
    Codec<T>::Read(*this, value);
  }
  template <class T>
  T As() const {
    T value{};
    Into(value);
    return value;
  }

  /// These fail when the value is of another kind.
  const std::string& Text() const;
  const Json::Items& Items() const;
  const Json::Members& Members() const;

  Reader Item(size_t index) const;
  /// The reader of `value`, which is this object's member `key`.
  Reader Member(std::string_view key, const Json& value) const;

  std::string Field() const;
  Checker MakeChecker() const { return {std::string(_context.file), Field()}; }
  [[noreturn]] void Fail(std::string_view reason) const;
  /// Fails with "expected <what>, found <the value>".
  [[noreturn]] void FailExpecting(std::string_view what) const;

 private:
  const Json& _value;
  const ReadContext& _context;
  const Reader* _parent = nullptr;
  std::string_view _key;  ///< empty for an item of a list
  size_t _index = 0;
};

}  // namespace tresses
