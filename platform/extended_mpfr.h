// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// How an extended value is lent to GNU MPFR: the x87 format's precision and
// exponent range in MPFR's terms, and a view of the value as an MPFR
// variable on the stack. For the files that make up the extended number type
// (platform/extended*.cpp) only: nothing else in the program sees MPFR.

#include "platform/extended.h"

#include <gmp.h>
#include <mpfr.h>

#include <cstdint>

namespace kitwork {

namespace x87 {

constexpr mpfr_prec_t precision = 64;
// MPFR's exponents count from a significand in [1/2, 1): the largest x87
// value is just below 2^16384, the smallest subnormal 2^-16445, the
// smallest normal 2^-16382.
constexpr mpfr_exp_t emin = -16444;
constexpr mpfr_exp_t emax = 16384;
constexpr std::int32_t smallestNormalExponent = -16381;

} // namespace x87

// Sets MPFR's exponent range to the x87 unit's in the calling thread, once;
// every computation with MPFR calls it first.
void useX87Range();

static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32, "a 64-bit significand in whole limbs");

// An MPFR variable whose significand lives in the view itself, on the
// stack: MPFR's custom interface, so no operation allocates.
struct Extended::Access {
    class View {
    public:
        View() { mpfr_custom_init_set(m_x, MPFR_ZERO_KIND, 0, x87::precision, m_limbs); }
        explicit View(const Extended &value)
        {
            int kind = MPFR_ZERO_KIND;
            mpfr_exp_t exponent = 0;
            switch (value.m_kind) {
            case Kind::Zero:
                break;
            case Kind::Regular:
                kind = MPFR_REGULAR_KIND;
                exponent = value.m_exponent;
#if GMP_NUMB_BITS == 64
                m_limbs[0] = value.m_significand;
#else
                m_limbs[0] = mp_limb_t(value.m_significand);
                m_limbs[1] = mp_limb_t(value.m_significand >> 32);
#endif
                break;
            case Kind::Inf:
                kind = MPFR_INF_KIND;
                break;
            case Kind::Nan:
                kind = MPFR_NAN_KIND;
                break;
            }
            if (value.m_negative && value.m_kind != Kind::Nan)
                kind = -kind;
            mpfr_custom_init_set(m_x, kind, exponent, x87::precision, m_limbs);
        }
        View(const View &) = delete;
        View &operator=(const View &) = delete;

        mpfr_ptr get()
        {
            return m_x;
        }

        Extended value() const
        {
            Extended result;
            if (mpfr_nan_p(m_x)) {
                result.m_kind = Kind::Nan;
                return result;
            }
            result.m_negative = mpfr_signbit(m_x) != 0;
            if (mpfr_inf_p(m_x)) {
                result.m_kind = Kind::Inf;
            } else if (!mpfr_zero_p(m_x)) {
                result.m_kind = Kind::Regular;
                result.m_exponent = std::int32_t(mpfr_custom_get_exp(m_x));
#if GMP_NUMB_BITS == 64
                result.m_significand = m_limbs[0];
#else
                result.m_significand = (std::uint64_t(m_limbs[1]) << 32) | m_limbs[0];
#endif
            }
            return result;
        }

    private:
        mp_limb_t m_limbs[64 / GMP_NUMB_BITS];
        mpfr_t m_x;
    };

    using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

    static Extended compute(Operation operation, const Extended &a, const Extended &b)
    {
        useX87Range();
        View x(a);
        View y(b);
        View result;
        const int rounded = operation(result.get(), x.get(), y.get(), MPFR_RNDN);
        // Only a result below the smallest normal value has fewer bits.
        if (mpfr_regular_p(result.get()) && mpfr_custom_get_exp(result.get()) < x87::smallestNormalExponent)
            mpfr_subnormalize(result.get(), rounded, MPFR_RNDN);
        return result.value();
    }

    static Extended regular(bool negative, std::uint64_t significand, std::int32_t exponent)
    {
        Extended value;
        value.m_kind = Kind::Regular;
        value.m_negative = negative;
        value.m_significand = significand;
        value.m_exponent = exponent;
        return value;
    }

    static Extended special(Kind kind, bool negative)
    {
        Extended value;
        value.m_kind = kind;
        value.m_negative = negative;
        return value;
    }

    static int leadingZeros(std::uint64_t x)
    {
#if defined(__GNUC__)
        return __builtin_clzll(x);
#else
        int n = 0;
        for (std::uint64_t bit = std::uint64_t(1) << 63; !(x & bit); bit >>= 1)
            ++n;
        return n;
#endif
    }

    // magnitude x 2^shift, exactly; magnitude is not 0.
    static Extended scaled(bool negative, std::uint64_t magnitude, std::int32_t shift)
    {
        const int zeros = leadingZeros(magnitude);
        return regular(negative, magnitude << zeros, 64 - zeros + shift);
    }
};

} // namespace kitwork
