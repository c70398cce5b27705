// Quiets our warnings-as-errors around a third-party header compiled into one of our files (stb's
// image reader and writer): THIRD_PARTY_WARNINGS_OFF before its include, THIRD_PARTY_WARNINGS_ON
// after it.
#pragma once

#if defined(__GNUC__)
#define THIRD_PARTY_WARNINGS_OFF                                                              \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wold-style-cast\"")     \
        _Pragma("GCC diagnostic ignored \"-Wsign-compare\"")                                  \
            _Pragma("GCC diagnostic ignored \"-Wmissing-field-initializers\"")                \
                _Pragma("GCC diagnostic ignored \"-Wshadow\"")                                \
                    _Pragma("GCC diagnostic ignored \"-Wunused-parameter\"")                  \
                        _Pragma("GCC diagnostic ignored \"-Wunused-function\"")               \
                            _Pragma("GCC diagnostic ignored \"-Wconversion\"")                \
                                _Pragma("GCC diagnostic ignored \"-Wcast-qual\"")             \
                                    _Pragma("GCC diagnostic ignored \"-Wpedantic\"") _Pragma( \
                                        "GCC diagnostic ignored \"-Wimplicit-fallthrough\"")
// Brings back the state saved by the push. Without it the ignores would stay in force for the rest
// of the translation unit, our own code included. Compilers that do not define __GNUC__ get empty
// macros.
#define THIRD_PARTY_WARNINGS_ON _Pragma("GCC diagnostic pop")
#else
#define THIRD_PARTY_WARNINGS_OFF
#define THIRD_PARTY_WARNINGS_ON
#endif
