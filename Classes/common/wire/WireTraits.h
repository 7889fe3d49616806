#pragma once

#include <type_traits>
#include <utility>

class SocketPackage;
class SocketPackageIn;

namespace wire {

// A record that describes its fields with `template <class Io> bool wireFields(Io&)`.
template <class T, class Io, class = void>
struct HasWireFields : std::false_type {};
template <class T, class Io>
struct HasWireFields<T, Io, std::void_t<decltype(std::declval<T&>().wireFields(std::declval<Io&>()))>>
    : std::true_type {};

// A record with its own create(SocketPackage*) / parse(SocketPackageIn*).
template <class T, class = void>
struct HasCreate : std::false_type {};
template <class T>
struct HasCreate<T, std::void_t<decltype(std::declval<T&>().create(std::declval<SocketPackage*>()))>>
    : std::true_type {};

template <class T, class = void>
struct HasParse : std::false_type {};
template <class T>
struct HasParse<T, std::void_t<decltype(std::declval<T&>().parse(std::declval<SocketPackageIn*>()))>>
    : std::true_type {};

}  // namespace wire
