# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# ZINTU_SANITIZE applies to everything built here, so the tests and the
# library are instrumented alike; findings end the run.
if(ZINTU_SANITIZE)
  add_compile_options(-fsanitize=${ZINTU_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZINTU_SANITIZE})
endif()
