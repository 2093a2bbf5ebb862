#pragma once
// The class name of a type without its namespaces ("DataManager" for
// zorez::data::DataManager), as scene objects created for a type are named.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace zorez::tools {

template <class T>
std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    // The last "::" before any template arguments ends the namespaces.
    const auto arguments = name.find('<');
    const auto scope = name.rfind("::", arguments);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace zorez::tools
