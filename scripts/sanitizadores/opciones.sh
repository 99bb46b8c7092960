# The sanitizer runtime's options for the test command's second pass, the whole
# suite built with AddressSanitizer and UBSan (sourced by scripts/test).
#
# A report ends the program with status 86, which fails the test (or the test
# of the program it started). Leaks are reported, except those of the
# third-party libraries listed in lsan.supp beside this file.
#
# intercept_tls_get_addr=0: up to GCC 13 and LLVM 16 the runtime's
# __tls_get_addr interceptor takes a dynamic TLS block that happens to start at
# a certain offset in its page for one with a glibc 2.19 header, reads a
# nonsense range from before it, and LeakSanitizer's tracer crashes scanning it;
# so it depends on the heap's layout, green on one machine and red on the next.
# Without the interceptor heap leaks are still found.
sanitizadores="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="halt_on_error=1:exitcode=86:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:exitcode=86:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$sanitizadores/lsan.supp:print_suppressions=0"
